#pragma once

#include <SDL.h>
#include <atomic>
#include <memory>

// Wakes the SDL loop when the main queue gets work from another thread: one registered user event
// is pushed, and no second one until the loop has taken the first. SDL's queue is bounded, so
// a burst of work from many threads must never turn into a burst of events.
class SdlMainQueueWakeup {
public:
    // Needs SDL's event subsystem; nullptr when no user event type is left.
    static std::unique_ptr<SdlMainQueueWakeup> create();

    // Any thread.
    void wake();

    // Main thread: whether the event is ours; if so, the next wake pushes again.
    bool takeIfWakeEvent(const SDL_Event& event);

    Uint32 eventType() const { return eventType_; }

private:
    explicit SdlMainQueueWakeup(Uint32 eventType) : eventType_(eventType) {}

    const Uint32 eventType_;
    std::atomic<bool> pending_{false};
};
