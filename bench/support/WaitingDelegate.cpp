/*
 * Passes the model's reports to a waiter one at a time; wait consumes each flag under the mutex.
 */
#include "bench/support/WaitingDelegate.h"

bool WaitingDelegate::wait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return reported_; });
    reported_ = false;
    return succeeded_;
}

void WaitingDelegate::signal(bool succeeded) {
    std::lock_guard lock(mutex_);
    reported_ = true;
    succeeded_ = succeeded;
    changed_.notify_one();
}
