#include "platform/dispatch/GlobalQueue.h"

#include "platform/dispatch/WorkerPool.h"

void GlobalQueue::async(std::function<void()> work) {
    WorkerPool::shared().submit(std::move(work));
}
