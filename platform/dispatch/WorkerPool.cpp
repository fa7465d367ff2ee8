#include "platform/dispatch/WorkerPool.h"

#include "platform/dispatch/DispatchActivity.h"

#include <algorithm>

WorkerPool& WorkerPool::shared() {
    // At least a few threads, so that one long or blocked task never starves the others.
    static WorkerPool pool(std::max(4u, std::thread::hardware_concurrency()));
    return pool;
}

WorkerPool::WorkerPool(size_t maxThreads) : maxThreads_(maxThreads) {}

WorkerPool::~WorkerPool() {
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        dropped.swap(tasks_);
    }
    available_.notify_all();
    for (auto& thread : threads_)
        thread.join();
}

void WorkerPool::submit(std::function<void()> task) {
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        tasks_.push_back(std::move(task));
        ++outstanding_;
        if (tasks_.size() > waitingThreads_ && threads_.size() < maxThreads_)
            threads_.emplace_back([this] { runWorker(); });
    }
    available_.notify_one();
}

bool WorkerPool::idle() {
    std::lock_guard lock(mutex_);
    return outstanding_ == 0;
}

void WorkerPool::runWorker() {
    while (auto task = nextTask()) {
        task();
        task = nullptr; // release what the task captured before it counts as finished
        finishTask();
    }
}

std::function<void()> WorkerPool::nextTask() {
    std::unique_lock lock(mutex_);
    ++waitingThreads_;
    available_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
    --waitingThreads_;
    if (stopping_) return nullptr;
    auto task = std::move(tasks_.front());
    tasks_.pop_front();
    return task;
}

void WorkerPool::finishTask() {
    {
        std::lock_guard lock(mutex_);
        --outstanding_;
    }
    DispatchActivity::shared().notify();
}
