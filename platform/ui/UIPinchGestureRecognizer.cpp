#include "platform/ui/UIPinchGestureRecognizer.h"

#include <cmath>

CGFloat UIPinchGestureRecognizer::fingerDistance() const {
    const auto& t = touches();
    if (t.size() < 2) return 0;
    const CGPoint a = t[0]->windowLocation(), b = t[1]->windowLocation();
    return std::hypot(a.x - b.x, a.y - b.y);
}

void UIPinchGestureRecognizer::setScale(CGFloat scale) {
    scale_ = scale;
    const CGFloat distance = fingerDistance();
    if (distance > 0 && scale > 0) referenceDistance_ = distance / scale;
}

void UIPinchGestureRecognizer::touchesBegan(const UITouchSet& /*touches*/, const UIEvent& /*event*/) {
    if (touches().size() == 2 && state() == UIGestureRecognizerState::Possible)
        referenceDistance_ = fingerDistance();
}

void UIPinchGestureRecognizer::touchesMoved(const UITouchSet& /*touches*/, const UIEvent& /*event*/) {
    const CGFloat distance = fingerDistance();
    if (distance <= 0 || referenceDistance_ <= 0) return;
    if (state() == UIGestureRecognizerState::Possible) {
        if (std::abs(distance - referenceDistance_) < kHysteresis) return;
        scale_ = distance / referenceDistance_;
        setState(UIGestureRecognizerState::Began);
    } else if (isActive()) {
        scale_ = distance / referenceDistance_;
        setState(UIGestureRecognizerState::Changed);
    }
}

void UIPinchGestureRecognizer::touchesEnded(const UITouchSet& touches, const UIEvent& /*event*/) {
    const size_t remaining = this->touches().size() - touches.size();
    if (remaining >= 2) return;
    if (isActive())
        setState(UIGestureRecognizerState::Ended);
    else if (remaining == 0)
        fail();
}

bool UIPinchGestureRecognizer::pinchStep(CGPoint windowPoint, CGFloat factor) {
    setStepLocation(windowPoint);
    if (state() == UIGestureRecognizerState::Possible) {
        scale_ = factor;
        setState(UIGestureRecognizerState::Began);
    } else if (isActive()) {
        scale_ *= factor;
        setState(UIGestureRecognizerState::Changed);
    }
    return true;
}

void UIPinchGestureRecognizer::endSteps() {
    if (isActive()) setState(UIGestureRecognizerState::Ended);
    resetIfFinished();
}

void UIPinchGestureRecognizer::reset() {
    scale_ = 1;
    referenceDistance_ = 0;
}
