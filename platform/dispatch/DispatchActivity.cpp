#include "platform/dispatch/DispatchActivity.h"

DispatchActivity& DispatchActivity::shared() {
    static auto* instance = new DispatchActivity; // outlives the worker threads at exit
    return *instance;
}

uint64_t DispatchActivity::generation() {
    std::lock_guard lock(mutex_);
    return generation_;
}

void DispatchActivity::notify() {
    {
        std::lock_guard lock(mutex_);
        ++generation_;
    }
    changed_.notify_all();
}

bool DispatchActivity::waitForChange(uint64_t seen, std::chrono::steady_clock::time_point until) {
    std::unique_lock lock(mutex_);
    return changed_.wait_until(lock, until, [&] { return generation_ != seen; });
}
