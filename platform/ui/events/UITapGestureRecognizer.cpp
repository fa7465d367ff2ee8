#include "platform/ui/events/UITapGestureRecognizer.h"

#include "platform/dispatch/DispatchQueue.h"
#include "platform/foundation/SharedFromThis.h"

#include <algorithm>
#include <cmath>

namespace {

CGFloat distance(CGPoint a, CGPoint b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

} // namespace

void UITapGestureRecognizer::touchesBegan(const UITouchSet& touches, const UIEvent& /*event*/) {
    if (state() != UIGestureRecognizerState::Possible) return;
    if (int(this->touches().size()) > touchesRequired_) {
        fail();
        return;
    }
    ++timerGeneration_; // a pending "too slow" check no longer applies
    const CGPoint point = touchCentroid();
    if (taps_ > 0) {
        const bool inTime = now() - lastTapEnd_ <= kMaximumTapInterval || touches.front()->tapCount() > taps_;
        if (!inTime || distance(point, firstTap_) > kAllowableMovement) {
            fail();
            return;
        }
    } else {
        firstTap_ = point;
        // The host saw the earlier clicks of a double click even if our wait for them ran out.
        taps_ = std::max(0, touches.front()->tapCount() - 1);
    }
    down_ = point;
}

void UITapGestureRecognizer::touchesMoved(const UITouchSet& /*touches*/, const UIEvent& /*event*/) {
    if (state() == UIGestureRecognizerState::Possible &&
        distance(touchCentroid(), down_) > kAllowableMovement)
        fail();
}

void UITapGestureRecognizer::touchesEnded(const UITouchSet& touches, const UIEvent& /*event*/) {
    if (state() != UIGestureRecognizerState::Possible) return;
    if (this->touches().size() > touches.size()) return; // fingers still down
    if (int(this->touches().size()) < touchesRequired_) {
        fail();
        return;
    }
    ++taps_;
    lastTapEnd_ = now();
    if (taps_ >= tapsRequired_) {
        setState(UIGestureRecognizerState::Recognized);
        return;
    }
    failLater();
}

// Fails when the next tap does not come in time.
void UITapGestureRecognizer::failLater() {
    const uint64_t generation = ++timerGeneration_;
    std::weak_ptr<UITapGestureRecognizer> weak = sharedFrom(this);
    DispatchQueue::main()->asyncAfter(DispatchTime::now() + kMaximumTapInterval, [weak, generation] {
        auto self = weak.lock();
        if (!self || self->timerGeneration_ != generation ||
            self->state() != UIGestureRecognizerState::Possible)
            return;
        if (!self->touches().empty()) return;
        self->fail();
        self->resetIfFinished();
    });
}

void UITapGestureRecognizer::reset() {
    taps_ = 0;
    ++timerGeneration_;
}
