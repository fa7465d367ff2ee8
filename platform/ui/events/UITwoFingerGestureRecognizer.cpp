#include "platform/ui/events/UITwoFingerGestureRecognizer.h"

#include <cmath>

UITwoFingerGestureRecognizer::UITwoFingerGestureRecognizer(CGFloat restingValue, CGFloat hysteresis)
    : restingValue_(restingValue), hysteresis_(hysteresis), value_(restingValue) {}

void UITwoFingerGestureRecognizer::touchesBegan(const UITouchSet& /*touches*/, const UIEvent& /*event*/) {
    if (touches().size() == 2 && state() == UIGestureRecognizerState::Possible) reference_ = startReading();
}

void UITwoFingerGestureRecognizer::touchesMoved(const UITouchSet& /*touches*/, const UIEvent& /*event*/) {
    const std::optional<CGFloat> reading = fingerReading();
    if (!reading) return;
    if (state() == UIGestureRecognizerState::Possible) {
        if (std::abs(*reading - reference_) < hysteresis_) return;
        value_ = valueOf(*reading, reference_);
        setState(UIGestureRecognizerState::Began);
    } else if (isActive()) {
        value_ = valueOf(*reading, reference_);
        setState(UIGestureRecognizerState::Changed);
    }
}

void UITwoFingerGestureRecognizer::touchesEnded(const UITouchSet& touches, const UIEvent& /*event*/) {
    const size_t remaining = this->touches().size() - touches.size();
    if (remaining >= 2) return;
    if (isActive())
        setState(UIGestureRecognizerState::Ended);
    else if (remaining == 0)
        fail();
}

bool UITwoFingerGestureRecognizer::applyStep(CGPoint windowPoint, CGFloat step) {
    setStepLocation(windowPoint);
    if (state() == UIGestureRecognizerState::Possible) {
        value_ = step;
        setState(UIGestureRecognizerState::Began);
    } else if (isActive()) {
        value_ = combineStep(value_, step);
        setState(UIGestureRecognizerState::Changed);
    }
    return true;
}

void UITwoFingerGestureRecognizer::endSteps() {
    if (isActive()) setState(UIGestureRecognizerState::Ended);
    resetIfFinished();
}

void UITwoFingerGestureRecognizer::reset() {
    value_ = restingValue_;
    reference_ = 0;
}
