#pragma once

#include "platform/ui/events/UITwoFingerGestureRecognizer.h"

// Two fingers moving apart or together; scale is relative to the distance when the gesture
// began (or to the last setScale). On the desktop the wheel and touchpad pinch send steps
// that multiply the scale.
class UIPinchGestureRecognizer : public UITwoFingerGestureRecognizer {
public:
    // Change of finger distance (points) before a pinch begins.
    static constexpr CGFloat kHysteresis = 8;

    UIPinchGestureRecognizer() : UITwoFingerGestureRecognizer(1, kHysteresis) {}

    CGFloat scale() const { return value(); }
    void setScale(CGFloat scale);

    bool pinchStep(CGPoint windowPoint, CGFloat factor) override { return applyStep(windowPoint, factor); }

protected:
    std::optional<CGFloat> fingerReading() override;
    CGFloat startReading() override { return fingerDistance(); }
    CGFloat valueOf(CGFloat distance, CGFloat reference) const override { return distance / reference; }
    CGFloat combineStep(CGFloat scale, CGFloat factor) const override { return scale * factor; }

private:
    CGFloat fingerDistance() const;
};
