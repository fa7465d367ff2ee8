#include "platform/dispatch/SerialQueue.h"

#include "platform/dispatch/WorkerPool.h"

#include <cstdio>
#include <cstdlib>

namespace {
thread_local const SerialQueue* runningQueue = nullptr;
}

void SerialQueue::async(std::function<void()> work) {
    bool startDrain = false;
    {
        std::lock_guard lock(mutex_);
        pending_.push_back(std::move(work));
        startDrain = !draining_;
        draining_ = true;
    }
    if (startDrain) {
        // The queue stays alive until its drain has run.
        WorkerPool::shared().submit([keep = shared_from_this(), this] { drain(); });
    }
}

void SerialQueue::sync(std::function<void()> work) {
    if (runningQueue == this) {
        std::fprintf(stderr, "sync onto serial queue \"%s\" from its own block would never return\n",
                     label().c_str());
        std::abort();
    }
    asyncAndWait(std::move(work));
}

void SerialQueue::drain() {
    for (;;) {
        std::function<void()> work;
        {
            std::lock_guard lock(mutex_);
            if (pending_.empty()) {
                draining_ = false;
                return;
            }
            work = std::move(pending_.front());
            pending_.pop_front();
        }
        runningQueue = this;
        work();
        runningQueue = nullptr;
    }
}
