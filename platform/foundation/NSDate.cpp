#include "platform/foundation/NSDate.h"

#include "platform/dispatch/DispatchClock.h"

NSDate NSDate::date() {
    int64_t nanos = DispatchClock::current()->wallNanos();
    // Whole seconds apart from the fraction keeps the fraction exact in the sum.
    return NSDate(static_cast<double>(nanos / 1'000'000'000) +
                  static_cast<double>(nanos % 1'000'000'000) / 1e9);
}
