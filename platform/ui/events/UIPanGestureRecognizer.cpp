#include "platform/ui/events/UIPanGestureRecognizer.h"

#include "platform/ui/views/UIView.h"

#include <algorithm>
#include <cmath>

namespace {

// A vector (not a point) through the linear part of t.
CGPoint applyLinear(CGPoint v, const CGAffineTransform& t) {
    return {t.a * v.x + t.c * v.y, t.b * v.x + t.d * v.y};
}

} // namespace

CGPoint UIPanGestureRecognizer::translationInView(const UIView* view) const {
    if (!view) return translation_;
    return applyLinear(translation_, CGAffineTransformInvert(view->transformToRoot()));
}

void UIPanGestureRecognizer::setTranslation(CGPoint translation, const UIView* view) {
    translation_ = view ? applyLinear(translation, view->transformToRoot()) : translation;
    const CGPoint centroid = touchCentroid();
    origin_ = {centroid.x - translation_.x, centroid.y - translation_.y};
}

CGPoint UIPanGestureRecognizer::centroidWithout(const UITouchSet& leaving) const {
    CGPoint sum;
    size_t count = 0;
    for (const auto& touch : touches()) {
        if (std::find(leaving.begin(), leaving.end(), touch) != leaving.end()) continue;
        sum.x += touch->windowLocation().x;
        sum.y += touch->windowLocation().y;
        ++count;
    }
    return count ? CGPoint{sum.x / double(count), sum.y / double(count)} : sum;
}

void UIPanGestureRecognizer::touchesBegan(const UITouchSet& /*touches*/, const UIEvent& /*event*/) {
    if (touches().size() > maximumTouches_) {
        if (isActive())
            setState(UIGestureRecognizerState::Cancelled);
        else
            fail();
        return;
    }
    // A finger joining moves the centroid: keep the translation where it was.
    const CGPoint centroid = touchCentroid();
    origin_ = {centroid.x - translation_.x, centroid.y - translation_.y};
}

void UIPanGestureRecognizer::touchesMoved(const UITouchSet& /*touches*/, const UIEvent& /*event*/) {
    if (touches().size() < minimumTouches_) return;
    const CGPoint centroid = touchCentroid();
    const CGPoint moved{centroid.x - origin_.x, centroid.y - origin_.y};
    if (state() == UIGestureRecognizerState::Possible) {
        if (std::hypot(moved.x, moved.y) < kHysteresis) return;
        translation_ = moved;
        setState(UIGestureRecognizerState::Began);
    } else if (isActive()) {
        translation_ = moved;
        setState(UIGestureRecognizerState::Changed);
    }
}

void UIPanGestureRecognizer::touchesEnded(const UITouchSet& touches, const UIEvent& /*event*/) {
    const size_t remaining = this->touches().size() - touches.size();
    if (remaining == 0) {
        if (isActive())
            setState(UIGestureRecognizerState::Ended);
        else
            fail();
        return;
    }
    const CGPoint centroid = centroidWithout(touches);
    origin_ = {centroid.x - translation_.x, centroid.y - translation_.y};
}

void UIPanGestureRecognizer::reset() {
    translation_ = CGPointZero;
    origin_ = CGPointZero;
}
