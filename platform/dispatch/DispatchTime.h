#pragma once

#include <chrono>
#include <cmath>
#include <compare>
#include <cstdint>

// A deadline on the monotonic clock of DispatchClock::current().
struct DispatchTime {
    int64_t nanos = 0;

    static DispatchTime now();

    auto operator<=>(const DispatchTime&) const = default;
    DispatchTime operator+(double seconds) const { return {nanos + std::llround(seconds * 1e9)}; }
    template <class Rep, class Period>
    DispatchTime operator+(std::chrono::duration<Rep, Period> delta) const {
        return {nanos + std::chrono::duration_cast<std::chrono::nanoseconds>(delta).count()};
    }
};

// A deadline on the wall clock (nanoseconds since 1970) of DispatchClock::current().
struct DispatchWallTime {
    int64_t nanos = 0;

    static DispatchWallTime now();

    auto operator<=>(const DispatchWallTime&) const = default;
    DispatchWallTime operator+(double seconds) const { return {nanos + std::llround(seconds * 1e9)}; }
    template <class Rep, class Period>
    DispatchWallTime operator+(std::chrono::duration<Rep, Period> delta) const {
        return {nanos + std::chrono::duration_cast<std::chrono::nanoseconds>(delta).count()};
    }
};
