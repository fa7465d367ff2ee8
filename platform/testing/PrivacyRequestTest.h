#pragma once

#include "platform/dispatch/DispatchQueue.h"
#include "platform/dispatch/MainLoop.h"
#include "platform/system/SystemPrompt.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <mutex>
#include <optional>
#include <string>
#include <unistd.h>

// A fixture for permission requests: a fresh privacy store per test, and a helper that sends
// one request, runs the queues until it is answered, and notes where the answer ran.
class PrivacyRequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        config_ = std::filesystem::temp_directory_path() /
                  ("toonbooth-privacy-request-" + std::to_string(::getpid()));
        std::filesystem::remove_all(config_);
        ::setenv("XDG_CONFIG_HOME", config_.c_str(), 1);
    }
    void TearDown() override {
        SystemPrompt::setAutomaticAnswerForTesting(std::nullopt);
        DispatchMainLoop::discardPendingForTesting();
        std::filesystem::remove_all(config_);
    }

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

    std::filesystem::path config_;
    std::atomic<bool> answeredOnMain_{false};
};
