#pragma once

#include "platform/dispatch/DispatchQueue.h"
#include "platform/dispatch/TimerList.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

// The main queue: blocks and deadlines that the host loop runs on the main thread.
class MainQueue final : public DispatchQueue {
public:
    static const std::shared_ptr<MainQueue>& shared();

    void async(std::function<void()> work) override;
    void sync(std::function<void()> work) override;
    void addTimer(DeadlineClock clock, int64_t deadline, std::function<void()> work);

    bool drainReady();
    bool hasDueWork();
    std::optional<int64_t> nextDeadlineNanos();
    void setWakeHandler(std::function<void()> handler);
    void clockMoved();
    void discardPending();

    bool isMainThread() const;
    void bindToCurrentThread() { mainThread_ = std::this_thread::get_id(); }

private:
    MainQueue() : DispatchQueue("main") {}
    void workArrived();

    std::mutex mutex_;
    std::deque<std::function<void()>> ready_;
    TimerList timers_;
    std::function<void()> wakeHandler_;
    bool wakePending_ = false;
    std::atomic<std::thread::id> mainThread_{}; // unset: the process's first thread
};
