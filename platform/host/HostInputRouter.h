#pragma once

#include "platform/host/HostInputEvent.h"

#include <memory>

class UIEventDispatcher;

// Hands host input to the key window's event dispatcher: touches as touches, a touchpad's
// gesture as pinch and rotation steps, and the wheel as the view layer's wheel input.
// The window host and the test driver both use it, so tests take the window's path.
class HostInputRouter {
public:
    HostInputRouter();
    ~HostInputRouter();

    void deliver(const HostInputEvent& event);

private:
    std::unique_ptr<UIEventDispatcher> dispatcher_;
};
