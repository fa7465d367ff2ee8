#include "platform/dispatch/DispatchQueue.h"

#include "platform/dispatch/GlobalQueue.h"
#include "platform/dispatch/MainQueue.h"
#include "platform/dispatch/SerialQueue.h"

#include <array>
#include <latch>

std::shared_ptr<DispatchQueue> DispatchQueue::main() {
    return MainQueue::shared();
}

std::shared_ptr<DispatchQueue> DispatchQueue::global(DispatchQoS qos) {
    // Never destroyed: blocks may still be queued on them while the process exits.
    static auto* queues = new std::array<std::shared_ptr<DispatchQueue>, 5>{
        std::make_shared<GlobalQueue>("global.default"), std::make_shared<GlobalQueue>("global.background"),
        std::make_shared<GlobalQueue>("global.userInitiated"),
        std::make_shared<GlobalQueue>("global.utility"), std::make_shared<GlobalQueue>("global.unspecified")};
    return (*queues)[static_cast<size_t>(qos)];
}

std::shared_ptr<DispatchQueue> DispatchQueue::makeSerial(std::string label) {
    return std::make_shared<SerialQueue>(std::move(label));
}

bool DispatchQueue::isMainThread() {
    return MainQueue::shared()->isMainThread();
}

// Every deadline is kept by the main loop; a background queue gets its block handed over when due.
void DispatchQueue::asyncAfter(DispatchTime deadline, std::function<void()> work) {
    MainQueue::shared()->addTimer(DeadlineClock::Monotonic, deadline.nanos, deliverTo(std::move(work)));
}

void DispatchQueue::asyncAfter(DispatchWallTime deadline, std::function<void()> work) {
    MainQueue::shared()->addTimer(DeadlineClock::Wall, deadline.nanos, deliverTo(std::move(work)));
}

std::function<void()> DispatchQueue::deliverTo(std::function<void()> work) {
    if (this == MainQueue::shared().get()) return work;
    return [target = shared_from_this(), work = std::move(work)] { target->async(work); };
}

void DispatchQueue::asyncAndWait(std::function<void()> work) {
    std::latch done(1);
    async([&] {
        work();
        done.count_down();
    });
    done.wait();
}
