#pragma once

#include "platform/ui/UIGestureRecognizer.h"

// Two fingers turning; rotation in radians (clockwise on screen is positive) since the
// gesture began (or the last setRotation). On the desktop Shift+wheel and the touchpad's
// rotation send steps that add to it.
class UIRotationGestureRecognizer : public UIGestureRecognizer {
public:
    // Turn (radians) before a rotation begins.
    static constexpr CGFloat kHysteresis = 0.05;

    CGFloat rotation() const { return rotation_; }
    void setRotation(CGFloat radians);

    bool rotationStep(CGPoint windowPoint, CGFloat radians) override;
    void endSteps() override;

protected:
    void touchesBegan(const UITouchSet& touches, const UIEvent& event) override;
    void touchesMoved(const UITouchSet& touches, const UIEvent& event) override;
    void touchesEnded(const UITouchSet& touches, const UIEvent& event) override;
    void reset() override;

private:
    // Angle of the line between the first two fingers, unwrapped against the last reading.
    bool fingerAngle(CGFloat& angle) const;

    CGFloat rotation_ = 0;
    CGFloat referenceAngle_ = 0;
    mutable CGFloat lastAngle_ = 0;
};
