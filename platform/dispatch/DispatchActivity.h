#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

// A counter bumped whenever queued work appears, finishes or the clock moves, so that a
// waiting test loop wakes without polling and without missing a change.
class DispatchActivity {
public:
    static DispatchActivity& shared();

    uint64_t generation();
    void notify();
    // False when `until` passes with the generation still at `seen`.
    bool waitForChange(uint64_t seen, std::chrono::steady_clock::time_point until);

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    uint64_t generation_ = 0;
};
