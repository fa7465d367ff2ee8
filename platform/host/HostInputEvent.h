#pragma once

#include "platform/graphics/CGGeometry.h"

#include <cstdint>
#include <variant>

// Input as the hosts hand it to the view layer, in points of the 390 x 844 screen.
enum class HostTouchPhase { Began, Moved, Ended, Cancelled };

struct HostTouch {
    HostTouchPhase phase = HostTouchPhase::Began;
    int64_t touchId = 0;
    CGPoint point{};
    // The host's click count: 2 for the second press of a double click.
    int tapCount = 1;
};

// A wheel turn: the view layer makes a pinch of it (a rotation with Shift held), or a scroll
// where the view under the pointer scrolls. Positive dy turns away from the user.
struct HostWheel {
    CGPoint point{};
    double dx = 0;
    double dy = 0;
    bool shift = false;
};

// A touchpad's two-finger gesture since the previous one: the change of the fingers' distance
// in touchpad units (the view layer turns it into a scale) and the turn in radians (positive
// turns clockwise on screen).
struct HostMultiGesture {
    CGPoint center{};
    double distanceDelta = 0;
    double rotation = 0;
};

using HostInputEvent = std::variant<HostTouch, HostWheel, HostMultiGesture>;

// The mouse acts as one finger with this id; real fingers keep SDL's own ids.
inline constexpr int64_t kMouseTouchId = -1;
