#pragma once

#include "platform/dispatch/DispatchTime.h"

#include <functional>
#include <memory>
#include <string>

enum class DispatchQoS { Default, Background, UserInitiated, Utility, Unspecified };

// A queue of blocks: the main queue (drained by the host loop), the concurrent global
// queues, or a serial queue. Pending work keeps its queue alive.
class DispatchQueue : public std::enable_shared_from_this<DispatchQueue> {
public:
    virtual ~DispatchQueue() = default;
    DispatchQueue(const DispatchQueue&) = delete;
    DispatchQueue& operator=(const DispatchQueue&) = delete;

    static std::shared_ptr<DispatchQueue> main();
    static std::shared_ptr<DispatchQueue> global(DispatchQoS qos = DispatchQoS::Default);
    static std::shared_ptr<DispatchQueue> makeSerial(std::string label);
    static bool isMainThread();

    virtual void async(std::function<void()> work) = 0;
    // Runs the work and returns after it has finished. Onto the main queue from the main
    // thread it would never return: that aborts.
    virtual void sync(std::function<void()> work) = 0;
    // The main loop keeps every deadline; a background queue receives its block when the
    // loop next drains after the deadline.
    void asyncAfter(DispatchTime deadline, std::function<void()> work);
    void asyncAfter(DispatchWallTime deadline, std::function<void()> work);

    const std::string& label() const { return label_; }

protected:
    explicit DispatchQueue(std::string label) : label_(std::move(label)) {}
    // sync for a queue that runs its blocks elsewhere: posts the work and blocks until it ran.
    void asyncAndWait(std::function<void()> work);

private:
    std::function<void()> deliverTo(std::function<void()> work);

    std::string label_;
};
