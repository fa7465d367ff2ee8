#pragma once

#include "platform/ui/events/UIGestureRecognizer.h"

#include <cstdint>

// Recognizes a number of taps in a row, each ending within kMaximumTapInterval of the last
// and near the first. A host that counts clicks itself (a double click) is believed.
class UITapGestureRecognizer : public UIGestureRecognizer {
public:
    static constexpr double kMaximumTapInterval = 0.3;
    static constexpr CGFloat kAllowableMovement = 10;

    int numberOfTapsRequired() const { return tapsRequired_; }
    void setNumberOfTapsRequired(int taps) { tapsRequired_ = taps < 1 ? 1 : taps; }
    int numberOfTouchesRequired() const { return touchesRequired_; }
    void setNumberOfTouchesRequired(int touches) { touchesRequired_ = touches < 1 ? 1 : touches; }

protected:
    void touchesBegan(const UITouchSet& touches, const UIEvent& event) override;
    void touchesMoved(const UITouchSet& touches, const UIEvent& event) override;
    void touchesEnded(const UITouchSet& touches, const UIEvent& event) override;
    void reset() override;

private:
    void failLater();

    int tapsRequired_ = 1;
    int touchesRequired_ = 1;
    int taps_ = 0;
    CGPoint firstTap_;
    CGPoint down_;
    double lastTapEnd_ = 0;
    uint64_t timerGeneration_ = 0;
};
