#include "platform/system/SystemPrompt.h"

#include "platform/dispatch/DispatchQueue.h"
#include "platform/system/SystemPromptView.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/app/UIApplicationManifest.h"
#include "platform/ui/app/UIWindow.h"

namespace {

std::string messageFor(PrivacyService service) {
    auto manifest = UIApplicationManifest::loadFromMainBundle();
    if (manifest)
        if (auto sentence = manifest->usageDescription(PrivacyStore::keyFor(service))) return *sentence;
    return {};
}

void finish(const SystemPrompt::Completion& completion, PrivacyAuthorizationStatus status) {
    if (completion) DispatchQueue::main()->async([completion, status] { completion(status); });
}

} // namespace

std::string SystemPrompt::titleFor(PrivacyService service) {
    return service == PrivacyService::Camera ? "\u201CToonbooth\u201D Would Like to Access the Camera"
                                             : "\u201CToonbooth\u201D Would Like to Access Your Photos";
}

std::optional<PrivacyStore> SystemPrompt::store() const {
    auto application = application_.lock();
    if (!application) return std::nullopt;
    return PrivacyStore::inContainer(*application->container());
}

// A card torn down with its window was never answered; its waiters are dropped with it.
SystemPrompt::PendingQuestion* SystemPrompt::questionUp(PrivacyService service) {
    auto found = pendingQuestions_.find(service);
    if (found == pendingQuestions_.end()) return nullptr;
    auto card = found->second.card.lock();
    if (card && card->window()) return &found->second;
    pendingQuestions_.erase(found);
    return nullptr;
}

PrivacyAuthorizationStatus SystemPrompt::remember(PrivacyService service, bool allowed) const {
    const auto status = allowed ? PrivacyAuthorizationStatus::Authorized : PrivacyAuthorizationStatus::Denied;
    // An answer that cannot be stored still counts for this request; the user is asked again later.
    if (auto kept = store()) (void)kept->setStatus(service, status);
    return status;
}

void SystemPrompt::ask(PrivacyService service, Completion completion) {
    auto application = application_.lock();
    if (!application) return finish(completion, PrivacyAuthorizationStatus::NotDetermined);
    const auto kept = store()->status(service);
    if (kept != PrivacyAuthorizationStatus::NotDetermined) return finish(completion, kept);
    if (automaticAnswer_) return finish(completion, remember(service, *automaticAnswer_));

    if (auto question = questionUp(service)) return question->completions.push_back(std::move(completion));

    auto window = application->keyWindow();
    if (!window) return finish(completion, PrivacyAuthorizationStatus::NotDetermined);
    auto prompt = SystemPromptView::make(window->bounds(), titleFor(service), messageFor(service));
    prompt->setAnswerHandler([weak = weak_from_this(), service](bool allowed) {
        auto self = weak.lock();
        if (!self) return;
        const auto status = self->remember(service, allowed);
        auto waiting = std::move(self->pendingQuestions_[service].completions);
        self->pendingQuestions_.erase(service);
        for (const auto& completion : waiting)
            finish(completion, status);
    });
    pendingQuestions_[service] = {prompt, {std::move(completion)}};
    window->addSubview(prompt);
}

void SystemPrompt::requestAuthorization(PrivacyService service, Completion completion) {
    auto application = UIApplication::sharedApplication();
    if (!application) return finish(completion, PrivacyAuthorizationStatus::NotDetermined);
    application->service<SystemPrompt>()->ask(service, std::move(completion));
}

void SystemPrompt::requestAuthorizationFromAnyQueue(PrivacyService service, Completion completion) {
    auto answer = [completion](PrivacyAuthorizationStatus status) {
        if (completion) DispatchQueue::global()->async([completion, status] { completion(status); });
    };
    auto application = UIApplication::sharedApplication();
    if (!application) return answer(PrivacyAuthorizationStatus::NotDetermined);
    const auto kept = PrivacyStore::inContainer(*application->container()).status(service);
    if (kept != PrivacyAuthorizationStatus::NotDetermined) return answer(kept);
    // The prompt is a view, so it is asked for on the main queue.
    DispatchQueue::main()->async(
        [prompt = application->service<SystemPrompt>(), service, answer] { prompt->ask(service, answer); });
}
