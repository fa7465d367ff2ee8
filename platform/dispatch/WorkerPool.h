#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// The threads behind every background queue. Threads start as work needs them, up to a
// limit, and are joined when the process exits; work still queued then is dropped.
class WorkerPool {
public:
    static WorkerPool& shared();

    explicit WorkerPool(size_t maxThreads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    void submit(std::function<void()> task);
    // Nothing queued and nothing running.
    bool idle();

private:
    void runWorker();
    std::function<void()> nextTask();
    void finishTask();

    std::mutex mutex_;
    std::condition_variable available_;
    std::deque<std::function<void()>> tasks_;
    std::vector<std::thread> threads_;
    size_t maxThreads_;
    size_t waitingThreads_ = 0;
    size_t outstanding_ = 0; // queued + running
    bool stopping_ = false;
};
