#pragma once

#include "platform/ui/events/UIGestureRecognizer.h"

#include <optional>

// Two fingers whose relation (a distance, an angle) is measured against its reading when the
// gesture began, once the reading has moved past the hysteresis. Desktop steps (wheel,
// touchpad) combine into the same value instead.
class UITwoFingerGestureRecognizer : public UIGestureRecognizer {
public:
    void endSteps() override;

protected:
    UITwoFingerGestureRecognizer(CGFloat restingValue, CGFloat hysteresis);

    // The fingers' reading now; none while it cannot be measured.
    virtual std::optional<CGFloat> fingerReading() = 0;
    // The reading taken as reference when the second finger lands.
    virtual CGFloat startReading() = 0;
    // The gesture value of a reading against the reference.
    virtual CGFloat valueOf(CGFloat reading, CGFloat reference) const = 0;
    // A desktop step added onto the value.
    virtual CGFloat combineStep(CGFloat value, CGFloat step) const = 0;

    bool applyStep(CGPoint windowPoint, CGFloat step);
    CGFloat value() const { return value_; }
    void setValue(CGFloat value) { value_ = value; }
    CGFloat reference() const { return reference_; }
    void setReference(CGFloat reference) { reference_ = reference; }

    void touchesBegan(const UITouchSet& touches, const UIEvent& event) override;
    void touchesMoved(const UITouchSet& touches, const UIEvent& event) override;
    void touchesEnded(const UITouchSet& touches, const UIEvent& event) override;
    void reset() override;

private:
    const CGFloat restingValue_;
    const CGFloat hysteresis_;
    CGFloat value_;
    CGFloat reference_ = 0;
};
