#pragma once

#include "platform/dispatch/DispatchClock.h"

#include <atomic>
#include <chrono>

// A clock that only moves when told to. Moving it wakes the main loop so due work can run.
class ManualClock : public DispatchClock {
public:
    explicit ManualClock(std::chrono::nanoseconds wallSinceEpoch = {}) : wall_(wallSinceEpoch.count()) {}

    int64_t monotonicNanos() override { return monotonic_; }
    int64_t wallNanos() override { return wall_; }

    // Moves both clocks forward.
    void advance(std::chrono::nanoseconds delta);
    // Sets the wall clock alone, as when the user changes the time.
    void setWallTime(std::chrono::nanoseconds sinceEpoch);

private:
    std::atomic<int64_t> monotonic_{0};
    std::atomic<int64_t> wall_;
};
