#pragma once

#include "platform/ui/events/UITouch.h"

// The touches of one input step; allTouches holds every finger still down.
class UIEvent {
public:
    UIEvent(double timestamp, UITouchSet allTouches)
        : timestamp_(timestamp), allTouches_(std::move(allTouches)) {}

    double timestamp() const { return timestamp_; }
    const UITouchSet& allTouches() const { return allTouches_; }

private:
    double timestamp_;
    UITouchSet allTouches_;
};
