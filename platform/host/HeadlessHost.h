#pragma once

#include "platform/host/HostInputEvent.h"
#include "platform/host/HostScreen.h"

#include <chrono>
#include <functional>
#include <memory>

class UIApplication;

// The application without a window: the same screen drawn offscreen, pumped by its owner
// (tests, screenshot tools) instead of an event loop.
class HeadlessHost {
public:
    explicit HeadlessHost(const std::shared_ptr<UIApplication>& application);
    ~HeadlessHost();

    // Runs the main-queue work that is due and redraws if something asked for it.
    void pump();
    // Runs the main queue until nothing is due and background queues are idle, then redraws.
    bool runUntilIdle(std::chrono::milliseconds timeout = std::chrono::seconds(10));

    void setInputHandler(std::function<void(const HostInputEvent&)> handler) {
        inputHandler_ = std::move(handler);
    }
    // Input as the window host would pass it on.
    void deliver(const HostInputEvent& event);

    HostScreen& screen() { return screen_; }

private:
    HostScreen screen_;
    std::function<void(const HostInputEvent&)> inputHandler_;
};
