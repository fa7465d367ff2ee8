#pragma once

#include "platform/ui/UIGestureRecognizer.h"

// Two fingers moving apart or together; scale is relative to the distance when the gesture
// began (or to the last setScale). On the desktop the wheel and touchpad pinch send steps
// that multiply the scale.
class UIPinchGestureRecognizer : public UIGestureRecognizer {
public:
    // Change of finger distance (points) before a pinch begins.
    static constexpr CGFloat kHysteresis = 8;

    CGFloat scale() const { return scale_; }
    void setScale(CGFloat scale);

    bool pinchStep(CGPoint windowPoint, CGFloat factor) override;
    void endSteps() override;

protected:
    void touchesBegan(const UITouchSet& touches, const UIEvent& event) override;
    void touchesMoved(const UITouchSet& touches, const UIEvent& event) override;
    void touchesEnded(const UITouchSet& touches, const UIEvent& event) override;
    void reset() override;

private:
    CGFloat fingerDistance() const;

    CGFloat scale_ = 1;
    CGFloat referenceDistance_ = 0;
};
