#pragma once

#include "platform/ui/controls/UIControl.h"

// A value between a minimum and a maximum, set by dragging a thumb along a track. Sends
// value-changed while dragging (continuous) or once on release. A press on the track moves
// the thumb there and drags on from it.
class UISlider : public UIControl {
public:
    static constexpr CGFloat kThumbDiameter = 28;
    static constexpr CGFloat kTrackHeight = 4;

    explicit UISlider(const CGRect& frame = CGRectZero);
    static std::shared_ptr<UISlider> make(const CGRect& frame = CGRectZero);

    float value() const { return value_; }
    // Clamped to the range; sends nothing.
    void setValue(float value);
    float minimumValue() const { return minimum_; }
    void setMinimumValue(float minimum);
    float maximumValue() const { return maximum_; }
    void setMaximumValue(float maximum);
    bool isContinuous() const { return continuous_; }
    void setContinuous(bool continuous) { continuous_ = continuous; }

    UIColor minimumTrackTintColor() const { return minimumTrackTint_.value_or(tintColor()); }
    void setMinimumTrackTintColor(std::optional<UIColor> color);
    UIColor maximumTrackTintColor() const { return maximumTrackTint_; }
    void setMaximumTrackTintColor(const UIColor& color);

    // Where the thumb's centre stands for the current value, in bounds space.
    CGPoint thumbCenter() const;
    CGSize sizeThatFits(CGSize size) const override;
    // The touch area is at least 44 points tall, even for a thinner slider.
    bool pointInside(CGPoint point, const UIEvent* event) const override;
    void drawContent(cairo_t* cr, const CGRect& bounds) override;

protected:
    bool beginTracking(CGPoint point) override;
    void continueTracking(CGPoint point) override;
    void endTracking(CGPoint point) override;

private:
    float valueAt(CGFloat x) const;
    void dragTo(CGPoint point);
    CGFloat trackStart() const;
    CGFloat trackLength() const;

    float value_ = 0.5f;
    float minimum_ = 0;
    float maximum_ = 1;
    bool continuous_ = true;
    bool changedWhileDragging_ = false;
    CGFloat grabOffset_ = 0;
    std::optional<UIColor> minimumTrackTint_;
    UIColor maximumTrackTint_ = UIColor::colorWithWhite(0.85, 1);
};
