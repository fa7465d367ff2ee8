#include "platform/dispatch/DispatchTime.h"

#include "platform/dispatch/DispatchClock.h"

DispatchTime DispatchTime::now() {
    return {DispatchClock::current()->monotonicNanos()};
}

DispatchWallTime DispatchWallTime::now() {
    return {DispatchClock::current()->wallNanos()};
}
