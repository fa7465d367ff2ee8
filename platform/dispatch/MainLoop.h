#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

// The host loop's handle on the main queue. Call these on the main thread only.
class DispatchMainLoop {
public:
    // Runs the work that was due when called: plain blocks first in order, then due
    // deadlines in deadline order. Work queued meanwhile waits for the next call.
    // Returns whether anything ran.
    static bool drainReady();

    // When main-queue work is next due, on DispatchClock::current()'s monotonic scale;
    // the current time when something is due already; nullopt when nothing is queued.
    static std::optional<int64_t> nextDeadlineNanos();

    // Called on whichever thread queues work or moves the clock, the main thread included,
    // at most once between two drains. Keep it short and thread-safe.
    static void setWakeHandler(std::function<void()> handler);

    // For tests: drains the main queue, waiting while background queues still work, until
    // nothing runs and nothing is due (later deadlines stay queued). False on timeout.
    static bool runUntilIdle(std::chrono::milliseconds timeout = std::chrono::seconds(10));

    // The main thread is the process's first thread unless this names another.
    static void bindToCurrentThread();

    // For tests: drops everything queued on the main queue, deadlines included. The main queue
    // is the process's, not an application's: a test ends its stand-in for a process, or takes
    // away the clock that the queued deadlines are on, by dropping what is left.
    static void discardPendingForTesting();
};
