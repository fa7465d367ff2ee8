#include "platform/dispatch/MainQueue.h"

#include "platform/dispatch/DispatchActivity.h"
#include "platform/dispatch/DispatchClock.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

struct Now {
    int64_t monotonic;
    int64_t wall;
};

Now readClock() {
    auto clock = DispatchClock::current();
    return {clock->monotonicNanos(), clock->wallNanos()};
}

} // namespace

const std::shared_ptr<MainQueue>& MainQueue::shared() {
    // One per process, as the main thread it runs on. Never destroyed: worker threads may still
    // post to it while the process exits.
    static auto* instance = new std::shared_ptr<MainQueue>(new MainQueue);
    return *instance;
}

bool MainQueue::isMainThread() const {
    std::thread::id bound = mainThread_;
    return bound == std::thread::id() ? gettid() == getpid() : bound == std::this_thread::get_id();
}

void MainQueue::async(std::function<void()> work) {
    {
        std::lock_guard lock(mutex_);
        ready_.push_back(std::move(work));
    }
    workArrived();
}

void MainQueue::sync(std::function<void()> work) {
    if (isMainThread()) {
        std::fputs("DispatchQueue::main()->sync called on the main thread: it would never return\n", stderr);
        std::abort();
    }
    asyncAndWait(std::move(work));
}

void MainQueue::addTimer(DeadlineClock clock, int64_t deadline, std::function<void()> work) {
    {
        std::lock_guard lock(mutex_);
        timers_.add(clock, deadline, std::move(work));
    }
    workArrived();
}

bool MainQueue::drainReady() {
    Now now = readClock();
    std::deque<std::function<void()>> ready;
    std::vector<std::function<void()>> due;
    {
        std::lock_guard lock(mutex_);
        wakePending_ = false;
        ready.swap(ready_);
        due = timers_.takeDue(now.monotonic, now.wall);
    }
    for (auto& work : ready)
        work();
    for (auto& work : due)
        work();
    return !ready.empty() || !due.empty();
}

bool MainQueue::hasDueWork() {
    auto next = nextDeadlineNanos();
    return next && *next <= DispatchClock::current()->monotonicNanos();
}

std::optional<int64_t> MainQueue::nextDeadlineNanos() {
    Now now = readClock();
    std::lock_guard lock(mutex_);
    if (!ready_.empty()) return now.monotonic;
    auto next = timers_.nextDeadline(now.monotonic, now.wall);
    if (next && *next < now.monotonic) return now.monotonic;
    return next;
}

void MainQueue::setWakeHandler(std::function<void()> handler) {
    std::lock_guard lock(mutex_);
    wakeHandler_ = std::move(handler);
}

void MainQueue::clockMoved() {
    workArrived();
}

void MainQueue::discardPending() {
    std::deque<std::function<void()>> ready;
    TimerList timers;
    {
        std::lock_guard lock(mutex_);
        ready.swap(ready_);
        std::swap(timers, timers_);
    }
}

// Wakes the host once until its next drain, however much work arrives meanwhile.
void MainQueue::workArrived() {
    std::function<void()> wake;
    {
        std::lock_guard lock(mutex_);
        if (!wakePending_ && wakeHandler_) {
            wakePending_ = true;
            wake = wakeHandler_;
        }
    }
    if (wake) wake();
    DispatchActivity::shared().notify();
}
