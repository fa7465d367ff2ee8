#pragma once

#include "platform/ui/views/UIViewAnimation.h"

#include <functional>

class UIView;

// Runs view animations: collects the changes made inside an animations block and moves
// them on main-queue ticks read from DispatchClock, so tests can drive them by hand.
class UIViewAnimator {
public:
    static void animate(double duration, std::function<void()> animations,
                        std::function<void(bool finished)> completion);
    // Views call this before a model value changes.
    static void willChange(UIView& view, UIViewAnimatedProperty property);
    static void setEnabled(bool enabled);
    static bool isEnabled();
    // Any animation still running.
    static bool isAnimating();
};
