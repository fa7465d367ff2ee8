#pragma once

#include "platform/dispatch/DispatchQueue.h"
#include "platform/dispatch/MainLoop.h"
#include "platform/system/SystemPrompt.h"
#include "platform/testing/TestEnvironment.h"
#include "platform/ui/app/UIApplication.h"

#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <optional>

// A fixture for permission requests: an application of its own, in a fresh home (so a fresh
// privacy store), made the process's shared one, and a helper that sends one request, runs the
// queues until it is answered, and notes where the answer ran.
class PrivacyRequestTest : public ::testing::Test {
protected:
    void SetUp() override { UIApplication::setSharedApplication(application_); }

    // The application's prompt: answerAutomatically() stands in for the user.
    SystemPrompt& prompt() { return *application_->service<SystemPrompt>(); }

    // `send(handler)` makes the request with the given handler.
    template <class Answer, class Send> std::optional<Answer> awaitAnswer(Send send) {
        std::mutex mutex;
        std::optional<Answer> answer;
        send([&](Answer value) {
            std::lock_guard lock(mutex);
            answer = value;
            answeredOnMain_ = DispatchQueue::isMainThread();
        });
        EXPECT_TRUE(DispatchMainLoop::runUntilIdle());
        std::lock_guard lock(mutex);
        return answer;
    }

    TestEnvironment environment_;
    std::shared_ptr<UIApplication> application_ = std::make_shared<UIApplication>(environment_.container());
    std::atomic<bool> answeredOnMain_{false};
};
