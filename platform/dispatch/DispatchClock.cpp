#include "platform/dispatch/DispatchClock.h"

#include "platform/dispatch/MainQueue.h"

#include <chrono>
#include <mutex>

namespace {

class SystemClock final : public DispatchClock {
public:
    int64_t monotonicNanos() override { return sinceEpoch(std::chrono::steady_clock::now()); }
    int64_t wallNanos() override { return sinceEpoch(std::chrono::system_clock::now()); }

private:
    template <class TimePoint> static int64_t sinceEpoch(TimePoint t) {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
    }
};

struct InstalledClock {
    std::mutex mutex;
    std::shared_ptr<DispatchClock> clock = std::make_shared<SystemClock>();
};

// One per process: every deadline of every queue is on it. Never destroyed: worker threads may
// still read the time while the process exits.
InstalledClock& installed() {
    static auto* instance = new InstalledClock;
    return *instance;
}

} // namespace

std::shared_ptr<DispatchClock> DispatchClock::current() {
    std::lock_guard lock(installed().mutex);
    return installed().clock;
}

void DispatchClock::install(std::shared_ptr<DispatchClock> clock) {
    {
        std::lock_guard lock(installed().mutex);
        installed().clock = clock ? std::move(clock) : std::make_shared<SystemClock>();
    }
    timeMoved();
}

void DispatchClock::timeMoved() {
    MainQueue::shared()->clockMoved();
}
