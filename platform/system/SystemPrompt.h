#pragma once

#include "platform/system/PrivacyStore.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class SystemPromptView;
class UIApplication;

// Asks the user of one application for a protected service once (the application's service:
// application->service<SystemPrompt>()). The answer is kept in the application's PrivacyStore;
// later requests get the kept answer without asking again (a refusal is changed only in
// the settings sheet).
class SystemPrompt : public std::enable_shared_from_this<SystemPrompt> {
public:
    using Completion = std::function<void(PrivacyAuthorizationStatus status)>;

    explicit SystemPrompt(std::weak_ptr<UIApplication> application) : application_(std::move(application)) {}

    // Main thread. The completion runs later on the main queue, with the kept status when the
    // question was already answered, otherwise with the user's answer (authorized or denied).
    // Requests made while the question is on screen wait for the same answer. Without a key
    // window to ask on, the answer is "not determined".
    void ask(PrivacyService service, Completion completion);
    // Answers every question at once (true allows) instead of showing the card, as a scripted
    // user would; nullopt shows the card again.
    void answerAutomatically(std::optional<bool> allow) { automaticAnswer_ = allow; }

    // ask() on the prompt of the process's application (UIApplication::sharedApplication());
    // with none running, the answer is "not determined".
    static void requestAuthorization(PrivacyService service, Completion completion);
    // Any queue, for the process's application at the time of the call. The completion runs on
    // a global queue: at once when the question was already answered, otherwise after the
    // prompt asked on the main queue.
    static void requestAuthorizationFromAnyQueue(PrivacyService service, Completion completion);

    // The card's title: "“Toonbooth” Would Like to Access the Camera".
    static std::string titleFor(PrivacyService service);

private:
    // The card up for a service and everyone waiting for its answer.
    struct PendingQuestion {
        std::weak_ptr<SystemPromptView> card;
        std::vector<Completion> completions;
    };

    PendingQuestion* questionUp(PrivacyService service);
    PrivacyAuthorizationStatus remember(PrivacyService service, bool allowed) const;
    std::optional<PrivacyStore> store() const;

    std::weak_ptr<UIApplication> application_;
    std::optional<bool> automaticAnswer_;
    std::map<PrivacyService, PendingQuestion> pendingQuestions_;
};
