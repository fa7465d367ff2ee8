#include "platform/host/HeadlessHost.h"

#include "platform/dispatch/MainLoop.h"
#include "platform/ui/views/UIScreen.h"

HeadlessHost::HeadlessHost(const std::shared_ptr<UIApplication>& application)
    : screen_(UIScreen::mainScreen()->bounds().size, UIScreen::mainScreen()->scale()) {
    screen_.show(application);
}

HeadlessHost::~HeadlessHost() = default;

void HeadlessHost::pump() {
    DispatchMainLoop::drainReady();
    screen_.renderIfNeeded();
}

bool HeadlessHost::runUntilIdle(std::chrono::milliseconds timeout) {
    const bool idle = DispatchMainLoop::runUntilIdle(timeout);
    screen_.renderIfNeeded();
    return idle;
}

void HeadlessHost::deliver(const HostInputEvent& event) {
    if (inputHandler_) inputHandler_(event);
}
