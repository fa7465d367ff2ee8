#pragma once

#include "platform/dispatch/DispatchQueue.h"

// A concurrent queue over the shared worker threads; blocks may run side by side.
class GlobalQueue final : public DispatchQueue {
public:
    explicit GlobalQueue(std::string label) : DispatchQueue(std::move(label)) {}

    void async(std::function<void()> work) override;
    // Nothing to order against on a concurrent queue: runs on the calling thread.
    void sync(std::function<void()> work) override { work(); }
};
