#include "platform/ui/UIRotationGestureRecognizer.h"

#include <cmath>

bool UIRotationGestureRecognizer::fingerAngle(CGFloat& angle) const {
    const auto& t = touches();
    if (t.size() < 2) return false;
    const CGPoint a = t[0]->windowLocation(), b = t[1]->windowLocation();
    if (a == b) return false;
    angle = std::atan2(b.y - a.y, b.x - a.x);
    // Keep turning past half a turn without jumping.
    while (angle - lastAngle_ > M_PI)
        angle -= 2 * M_PI;
    while (angle - lastAngle_ < -M_PI)
        angle += 2 * M_PI;
    lastAngle_ = angle;
    return true;
}

void UIRotationGestureRecognizer::setRotation(CGFloat radians) {
    rotation_ = radians;
    CGFloat angle;
    if (fingerAngle(angle)) referenceAngle_ = angle - radians;
}

void UIRotationGestureRecognizer::touchesBegan(const UITouchSet& /*touches*/, const UIEvent& /*event*/) {
    if (touches().size() != 2 || state() != UIGestureRecognizerState::Possible) return;
    const CGPoint a = touches()[0]->windowLocation(), b = touches()[1]->windowLocation();
    lastAngle_ = std::atan2(b.y - a.y, b.x - a.x);
    referenceAngle_ = lastAngle_;
}

void UIRotationGestureRecognizer::touchesMoved(const UITouchSet& /*touches*/, const UIEvent& /*event*/) {
    CGFloat angle;
    if (!fingerAngle(angle)) return;
    if (state() == UIGestureRecognizerState::Possible) {
        if (std::abs(angle - referenceAngle_) < kHysteresis) return;
        rotation_ = angle - referenceAngle_;
        setState(UIGestureRecognizerState::Began);
    } else if (isActive()) {
        rotation_ = angle - referenceAngle_;
        setState(UIGestureRecognizerState::Changed);
    }
}

void UIRotationGestureRecognizer::touchesEnded(const UITouchSet& touches, const UIEvent& /*event*/) {
    const size_t remaining = this->touches().size() - touches.size();
    if (remaining >= 2) return;
    if (isActive())
        setState(UIGestureRecognizerState::Ended);
    else if (remaining == 0)
        fail();
}

bool UIRotationGestureRecognizer::rotationStep(CGPoint windowPoint, CGFloat radians) {
    setStepLocation(windowPoint);
    if (state() == UIGestureRecognizerState::Possible) {
        rotation_ = radians;
        setState(UIGestureRecognizerState::Began);
    } else if (isActive()) {
        rotation_ += radians;
        setState(UIGestureRecognizerState::Changed);
    }
    return true;
}

void UIRotationGestureRecognizer::endSteps() {
    if (isActive()) setState(UIGestureRecognizerState::Ended);
    resetIfFinished();
}

void UIRotationGestureRecognizer::reset() {
    rotation_ = 0;
    referenceAngle_ = 0;
    lastAngle_ = 0;
}
