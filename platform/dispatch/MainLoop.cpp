#include "platform/dispatch/MainLoop.h"

#include "platform/dispatch/DispatchActivity.h"
#include "platform/dispatch/MainQueue.h"
#include "platform/dispatch/WorkerPool.h"

bool DispatchMainLoop::drainReady() {
    return MainQueue::shared()->drainReady();
}

std::optional<int64_t> DispatchMainLoop::nextDeadlineNanos() {
    return MainQueue::shared()->nextDeadlineNanos();
}

void DispatchMainLoop::setWakeHandler(std::function<void()> handler) {
    MainQueue::shared()->setWakeHandler(std::move(handler));
}

bool DispatchMainLoop::runUntilIdle(std::chrono::milliseconds timeout) {
    auto until = std::chrono::steady_clock::now() + timeout;
    auto& activity = DispatchActivity::shared();
    for (;;) {
        uint64_t seen = activity.generation();
        if (drainReady()) continue;
        // Background first: a block that finishes may just have posted to the main queue.
        bool backgroundIdle = WorkerPool::shared().idle();
        if (backgroundIdle && !MainQueue::shared()->hasDueWork()) return true;
        if (!activity.waitForChange(seen, until)) return false;
    }
}

void DispatchMainLoop::bindToCurrentThread() {
    MainQueue::shared()->bindToCurrentThread();
}

void DispatchMainLoop::discardPendingForTesting() {
    MainQueue::shared()->discardPending();
}
