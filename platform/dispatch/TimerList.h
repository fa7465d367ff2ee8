#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

enum class DeadlineClock { Monotonic, Wall };

// Work waiting for a deadline on either clock. Not thread-safe: the owner locks.
class TimerList {
public:
    void add(DeadlineClock clock, int64_t deadline, std::function<void()> work);
    // Removes and returns the work due at these times, earliest deadline first.
    std::vector<std::function<void()>> takeDue(int64_t monotonicNow, int64_t wallNow);
    // The earliest deadline as a monotonic time.
    std::optional<int64_t> nextDeadline(int64_t monotonicNow, int64_t wallNow) const;
    void clear();

private:
    // Keyed by (deadline, insertion number): equal deadlines keep their order.
    using Timers = std::map<std::pair<int64_t, uint64_t>, std::function<void()>>;

    Timers monotonic_;
    Timers wall_;
    uint64_t added_ = 0;
};
