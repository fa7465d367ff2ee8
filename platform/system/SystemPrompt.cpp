#include "platform/system/SystemPrompt.h"

#include "platform/dispatch/DispatchQueue.h"
#include "platform/system/SystemPromptView.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/app/UIApplicationManifest.h"
#include "platform/ui/app/UIWindow.h"

#include <map>
#include <vector>

namespace {

std::optional<bool> automaticAnswer;

// The card up for a service and everyone waiting for its answer. Main thread only.
struct PendingQuestion {
    std::weak_ptr<SystemPromptView> card;
    std::vector<SystemPrompt::Completion> completions;
};
std::map<PrivacyService, PendingQuestion> pendingQuestions;

// A card torn down with its window was never answered; its waiters are dropped with it.
PendingQuestion* questionUp(PrivacyService service) {
    auto found = pendingQuestions.find(service);
    if (found == pendingQuestions.end()) return nullptr;
    auto card = found->second.card.lock();
    if (card && card->window()) return &found->second;
    pendingQuestions.erase(found);
    return nullptr;
}

std::string messageFor(PrivacyService service) {
    auto manifest = UIApplicationManifest::loadFromMainBundle().manifest;
    if (manifest)
        if (auto sentence = manifest->usageDescription(PrivacyStore::keyFor(service))) return *sentence;
    return {};
}

void finish(const SystemPrompt::Completion& completion, PrivacyAuthorizationStatus status) {
    if (completion) DispatchQueue::main()->async([completion, status] { completion(status); });
}

PrivacyAuthorizationStatus remember(PrivacyService service, bool allowed) {
    const auto status = allowed ? PrivacyAuthorizationStatus::Authorized : PrivacyAuthorizationStatus::Denied;
    // An answer that cannot be stored still counts for this request; the user is asked again later.
    (void)PrivacyStore::forCurrentUser().setStatus(service, status);
    return status;
}

} // namespace

std::string SystemPrompt::titleFor(PrivacyService service) {
    return service == PrivacyService::Camera ? "\u201CToonbooth\u201D Would Like to Access the Camera"
                                             : "\u201CToonbooth\u201D Would Like to Access Your Photos";
}

void SystemPrompt::setAutomaticAnswerForTesting(std::optional<bool> allow) {
    automaticAnswer = allow;
}

void SystemPrompt::requestAuthorization(PrivacyService service, Completion completion) {
    const auto kept = PrivacyStore::forCurrentUser().status(service);
    if (kept != PrivacyAuthorizationStatus::NotDetermined) return finish(completion, kept);
    if (automaticAnswer) return finish(completion, remember(service, *automaticAnswer));

    if (auto question = questionUp(service)) return question->completions.push_back(std::move(completion));

    auto window = UIApplication::sharedApplication()->keyWindow();
    if (!window) return finish(completion, PrivacyAuthorizationStatus::NotDetermined);
    auto prompt = SystemPromptView::make(window->bounds(), titleFor(service), messageFor(service));
    prompt->setAnswerHandler([service](bool allowed) {
        const auto status = remember(service, allowed);
        auto waiting = std::move(pendingQuestions[service].completions);
        pendingQuestions.erase(service);
        for (const auto& completion : waiting)
            finish(completion, status);
    });
    pendingQuestions[service] = {prompt, {std::move(completion)}};
    window->addSubview(prompt);
}

void SystemPrompt::requestAuthorizationFromAnyQueue(PrivacyService service, Completion completion) {
    auto answer = [completion](PrivacyAuthorizationStatus status) {
        if (completion) DispatchQueue::global()->async([completion, status] { completion(status); });
    };
    const auto kept = PrivacyStore::forCurrentUser().status(service);
    if (kept != PrivacyAuthorizationStatus::NotDetermined) return answer(kept);
    // The prompt is a view, so it is asked for on the main queue.
    DispatchQueue::main()->async([service, answer] { requestAuthorization(service, answer); });
}
