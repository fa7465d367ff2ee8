#include "platform/dispatch/ManualClock.h"

void ManualClock::advance(std::chrono::nanoseconds delta) {
    monotonic_ += delta.count();
    wall_ += delta.count();
    timeMoved();
}

void ManualClock::setWallTime(std::chrono::nanoseconds sinceEpoch) {
    wall_ = sinceEpoch.count();
    timeMoved();
}
