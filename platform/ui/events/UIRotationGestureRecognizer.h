#pragma once

#include "platform/ui/events/UITwoFingerGestureRecognizer.h"

// Two fingers turning; rotation in radians (clockwise on screen is positive) since the
// gesture began (or the last setRotation). On the desktop Shift+wheel and the touchpad's
// rotation send steps that add to it.
class UIRotationGestureRecognizer : public UITwoFingerGestureRecognizer {
public:
    // Turn (radians) before a rotation begins.
    static constexpr CGFloat kHysteresis = 0.05;

    UIRotationGestureRecognizer() : UITwoFingerGestureRecognizer(0, kHysteresis) {}

    CGFloat rotation() const { return value(); }
    void setRotation(CGFloat radians);

    bool rotationStep(CGPoint windowPoint, CGFloat radians) override {
        return applyStep(windowPoint, radians);
    }

protected:
    // Angle of the line between the first two fingers, unwrapped against the last reading.
    std::optional<CGFloat> fingerReading() override;
    CGFloat startReading() override;
    CGFloat valueOf(CGFloat angle, CGFloat reference) const override { return angle - reference; }
    CGFloat combineStep(CGFloat rotation, CGFloat radians) const override { return rotation + radians; }
    void reset() override;

private:
    CGFloat lastAngle_ = 0;
};
