#pragma once

#include "platform/ui/events/UIGestureRecognizer.h"

#include <limits>

// A drag of one or more fingers (the mouse on the desktop). The translation follows the
// centroid of the fingers; it is kept in window space and read in any view's space.
class UIPanGestureRecognizer : public UIGestureRecognizer {
public:
    // Movement (points) before a pan begins. The translation includes it, so what is
    // dragged stays under the finger.
    static constexpr CGFloat kHysteresis = 4;

    // A null view means window space.
    CGPoint translationInView(const UIView* view) const;
    void setTranslation(CGPoint translation, const UIView* view);
    size_t minimumNumberOfTouches() const { return minimumTouches_; }
    void setMinimumNumberOfTouches(size_t touches) { minimumTouches_ = touches; }
    size_t maximumNumberOfTouches() const { return maximumTouches_; }
    void setMaximumNumberOfTouches(size_t touches) { maximumTouches_ = touches; }

protected:
    void touchesBegan(const UITouchSet& touches, const UIEvent& event) override;
    void touchesMoved(const UITouchSet& touches, const UIEvent& event) override;
    void touchesEnded(const UITouchSet& touches, const UIEvent& event) override;
    void reset() override;

private:
    // The centroid of the touches not in `leaving`.
    CGPoint centroidWithout(const UITouchSet& leaving) const;

    size_t minimumTouches_ = 1;
    size_t maximumTouches_ = std::numeric_limits<size_t>::max();
    CGPoint origin_;
    CGPoint translation_;
};
