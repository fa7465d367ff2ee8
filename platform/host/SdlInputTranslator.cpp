#include "platform/host/SdlInputTranslator.h"

#include <algorithm>
#include <cmath>

namespace {} // namespace

SdlInputTranslator::SdlInputTranslator(CGSize windowSize, CGSize screenSize, DeviceTypeLookup deviceType)
    : windowSize_(windowSize), screenSize_(screenSize), deviceType_(std::move(deviceType)) {}

std::vector<HostInputEvent> SdlInputTranslator::translate(const SDL_Event& event, SDL_Keymod modifiers) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return mouseButton(event.button);
    case SDL_MOUSEMOTION:
        return mouseMotion(event.motion);
    case SDL_MOUSEWHEEL:
        return wheel(event.wheel, modifiers);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return finger(event.tfinger);
    case SDL_MULTIGESTURE:
        return multiGesture(event.mgesture);
    default:
        return {};
    }
}

std::vector<HostInputEvent> SdlInputTranslator::mouseButton(const SDL_MouseButtonEvent& button) {
    // Mouse events that SDL made up from fingers are already handled as fingers.
    if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return {};
    const bool down = button.type == SDL_MOUSEBUTTONDOWN;
    if (down == leftButtonDown_) return {};
    leftButtonDown_ = down;
    HostTouch touch{down ? HostTouchPhase::Began : HostTouchPhase::Ended, kMouseTouchId,
                    fromWindow(button.x, button.y), std::max<int>(1, button.clicks)};
    return {touch};
}

std::vector<HostInputEvent> SdlInputTranslator::mouseMotion(const SDL_MouseMotionEvent& motion) {
    if (motion.which == SDL_TOUCH_MOUSEID || !leftButtonDown_) return {};
    return {HostTouch{HostTouchPhase::Moved, kMouseTouchId, fromWindow(motion.x, motion.y)}};
}

std::vector<HostInputEvent> SdlInputTranslator::wheel(const SDL_MouseWheelEvent& wheel,
                                                      SDL_Keymod modifiers) const {
    if (wheel.which == SDL_TOUCH_MOUSEID) return {};
    double dx = wheel.preciseX != 0 ? wheel.preciseX : wheel.x;
    double dy = wheel.preciseY != 0 ? wheel.preciseY : wheel.y;
    if (wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
        dx = -dx;
        dy = -dy;
    }
    if (dx == 0 && dy == 0) return {};
    const bool shift = (modifiers & KMOD_SHIFT) != 0;
    return {HostWheel{fromWindow(wheel.mouseX, wheel.mouseY), dx, dy, shift}};
}

std::vector<HostInputEvent> SdlInputTranslator::finger(const SDL_TouchFingerEvent& finger) const {
    if (deviceType(finger.touchId) == TouchDevice::Pad) return {};
    HostTouchPhase phase = HostTouchPhase::Moved;
    if (finger.type == SDL_FINGERDOWN) phase = HostTouchPhase::Began;
    if (finger.type == SDL_FINGERUP) phase = HostTouchPhase::Ended;
    return {HostTouch{phase, static_cast<int64_t>(finger.fingerId), fromNormalized(finger.x, finger.y)}};
}

std::vector<HostInputEvent> SdlInputTranslator::multiGesture(const SDL_MultiGestureEvent& gesture) const {
    if (deviceType(gesture.touchId) == TouchDevice::Screen || gesture.numFingers < 2) return {};
    return {HostMultiGesture{fromNormalized(gesture.x, gesture.y), gesture.dDist, gesture.dTheta}};
}

CGPoint SdlInputTranslator::fromWindow(double x, double y) const {
    if (windowSize_.width <= 0 || windowSize_.height <= 0) return CGPoint{x, y};
    return CGPoint{x * screenSize_.width / windowSize_.width, y * screenSize_.height / windowSize_.height};
}

CGPoint SdlInputTranslator::fromNormalized(double x, double y) const {
    return CGPoint{x * screenSize_.width, y * screenSize_.height};
}

SdlInputTranslator::TouchDevice SdlInputTranslator::deviceType(SDL_TouchID device) const {
    // Events pushed by tools and tests name no real device: they count as neither, so their
    // fingers are touches and their multigestures are gestures.
    switch (deviceType_ ? deviceType_(device) : SDL_TOUCH_DEVICE_INVALID) {
    case SDL_TOUCH_DEVICE_DIRECT:
        return TouchDevice::Screen;
    case SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE:
    case SDL_TOUCH_DEVICE_INDIRECT_RELATIVE:
        return TouchDevice::Pad;
    default:
        return TouchDevice::Unknown;
    }
}
