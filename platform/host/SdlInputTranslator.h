#pragma once

#include "platform/graphics/CGGeometry.h"
#include "platform/host/HostInputEvent.h"

#include <SDL.h>
#include <functional>
#include <vector>

// Turns SDL events into host input in screen points. Kept free of the window so that tests can
// feed it synthetic events.
//
// Left button down/move/up is a touch; a double click arrives as a second down/up pair and is a
// second tap (the tap recognizer counts taps itself). Fingers of a touch screen are touches;
// a touchpad's fingers are not screen positions, so from a touchpad only its multigesture counts,
// and from a touch screen only its fingers (its multigesture would count the pinch twice).
class SdlInputTranslator {
public:
    using DeviceTypeLookup = std::function<SDL_TouchDeviceType(SDL_TouchID)>;

    // windowSize: the window in SDL's window coordinates; screenSize: the screen in points.
    SdlInputTranslator(CGSize windowSize, CGSize screenSize,
                       DeviceTypeLookup deviceType = SDL_GetTouchDeviceType);

    void setWindowSize(CGSize windowSize) { windowSize_ = windowSize; }

    // modifiers: SDL's keyboard state at the time of the event (Shift turns the wheel into rotation).
    std::vector<HostInputEvent> translate(const SDL_Event& event, SDL_Keymod modifiers);

private:
    std::vector<HostInputEvent> mouseButton(const SDL_MouseButtonEvent& button);
    std::vector<HostInputEvent> mouseMotion(const SDL_MouseMotionEvent& motion);
    std::vector<HostInputEvent> wheel(const SDL_MouseWheelEvent& wheel, SDL_Keymod modifiers) const;
    std::vector<HostInputEvent> finger(const SDL_TouchFingerEvent& finger) const;
    std::vector<HostInputEvent> multiGesture(const SDL_MultiGestureEvent& gesture) const;

    CGPoint fromWindow(double x, double y) const;
    CGPoint fromNormalized(double x, double y) const;
    enum class TouchDevice { Screen, Pad, Unknown };
    TouchDevice deviceType(SDL_TouchID device) const;

    CGSize windowSize_;
    CGSize screenSize_;
    DeviceTypeLookup deviceType_;
    bool leftButtonDown_ = false;
};
