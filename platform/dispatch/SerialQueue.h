#pragma once

#include "platform/dispatch/DispatchQueue.h"

#include <deque>
#include <mutex>

// Runs its blocks one at a time, in order, on a worker thread. While work is pending the
// queue keeps itself alive; it holds no thread of its own when idle.
class SerialQueue final : public DispatchQueue {
public:
    explicit SerialQueue(std::string label) : DispatchQueue(std::move(label)) {}

    void async(std::function<void()> work) override;
    // Waits for the block to run after everything queued before it.
    void sync(std::function<void()> work) override;

private:
    void drain();

    std::mutex mutex_;
    std::deque<std::function<void()>> pending_;
    bool draining_ = false;
};
