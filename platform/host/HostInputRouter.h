#pragma once

#include "platform/host/HostInputEvent.h"

#include <memory>

class UIApplication;
class UIEventDispatcher;

// Hands host input to the event dispatcher of the application's key window: touches as
// touches, a touchpad's gesture as pinch and rotation steps, and the wheel as the view layer's
// wheel input. The window host and the test driver both use it, so tests take the window's path.
class HostInputRouter {
public:
    explicit HostInputRouter(std::weak_ptr<UIApplication> application);
    ~HostInputRouter();

    void deliver(const HostInputEvent& event);

private:
    std::weak_ptr<UIApplication> application_;
    std::unique_ptr<UIEventDispatcher> dispatcher_;
};
