#pragma once

#include <cstdint>
#include <memory>

// The one source of time for every deadline, so tests can replace it.
class DispatchClock {
public:
    virtual ~DispatchClock() = default;

    virtual int64_t monotonicNanos() = 0;
    // Nanoseconds since 1970-01-01 00:00:00 UTC.
    virtual int64_t wallNanos() = 0;

    static std::shared_ptr<DispatchClock> current();
    // nullptr puts the system clock back.
    static void install(std::shared_ptr<DispatchClock> clock);

protected:
    // A clock whose time jumps calls this so that work now due gets a chance to run.
    static void timeMoved();
};
