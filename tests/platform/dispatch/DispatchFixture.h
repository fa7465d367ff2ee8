#pragma once

#include "platform/dispatch/Clock.h"
#include "platform/dispatch/MainLoop.h"

#include <gtest/gtest.h>
#include <memory>

// Leaves the main queue, its wake handler and the clock as it found them.
class DispatchFixture : public ::testing::Test {
protected:
    void TearDown() override {
        EXPECT_TRUE(DispatchMainLoop::runUntilIdle());
        DispatchMainLoop::discardPendingForTesting();
        DispatchMainLoop::setWakeHandler(nullptr);
        DispatchClock::install(nullptr);
    }

    std::shared_ptr<ManualClock> installManualClock() {
        auto clock = std::make_shared<ManualClock>(std::chrono::seconds(1'600'000'000));
        DispatchClock::install(clock);
        return clock;
    }
};
