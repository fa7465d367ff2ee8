#pragma once

#include "platform/system/PrivacyStore.h"

#include <functional>
#include <optional>

// Asks the user for a protected service once. The answer is kept in the PrivacyStore; later
// requests get the kept answer without asking again (a refusal is changed
// only in the settings sheet).
class SystemPrompt {
public:
    using Completion = std::function<void(PrivacyAuthorizationStatus status)>;

    // Main thread. The completion runs later on the main queue, with the kept status when the
    // question was already answered, otherwise with the user's answer (authorized or denied).
    // Requests made while the question is on screen wait for the same answer.
    static void requestAuthorization(PrivacyService service, Completion completion);
    // Any queue. The completion runs on a global queue: at once when the question was already
    // answered, otherwise after the prompt asked on the main queue.
    static void requestAuthorizationFromAnyQueue(PrivacyService service, Completion completion);

    // The card's title: "“Toonbooth” Would Like to Access the Camera".
    static std::string titleFor(PrivacyService service);

    // Tests: answer every question at once (true allows) instead of showing the card;
    // nullopt shows it again.
    static void setAutomaticAnswerForTesting(std::optional<bool> allow);
};
