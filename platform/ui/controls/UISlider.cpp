#include "platform/ui/controls/UISlider.h"

#include "platform/ui/views/UIViewDrawing.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr CGFloat kMinimumTouchHeight = 44;

} // namespace

UISlider::UISlider(const CGRect& frame) : UIControl(frame) {}

std::shared_ptr<UISlider> UISlider::make(const CGRect& frame) {
    return std::make_shared<UISlider>(frame);
}

void UISlider::setValue(float value) {
    value = std::clamp(value, minimum_, std::max(minimum_, maximum_));
    if (value == value_) return;
    value_ = value;
    setNeedsDisplay();
}

void UISlider::setMinimumValue(float minimum) {
    minimum_ = minimum;
    if (maximum_ < minimum_) maximum_ = minimum_;
    setValue(value_);
    setNeedsDisplay();
}

void UISlider::setMaximumValue(float maximum) {
    maximum_ = maximum;
    if (minimum_ > maximum_) minimum_ = maximum_;
    setValue(value_);
    setNeedsDisplay();
}

void UISlider::setMinimumTrackTintColor(std::optional<UIColor> color) {
    minimumTrackTint_ = color;
    setNeedsDisplay();
}

void UISlider::setMaximumTrackTintColor(const UIColor& color) {
    maximumTrackTint_ = color;
    setNeedsDisplay();
}

CGFloat UISlider::trackStart() const {
    return bounds().origin.x + kThumbDiameter / 2;
}

CGFloat UISlider::trackLength() const {
    return std::max<CGFloat>(0, bounds().size.width - kThumbDiameter);
}

CGPoint UISlider::thumbCenter() const {
    const float span = maximum_ - minimum_;
    const CGFloat fraction = span > 0 ? (value_ - minimum_) / span : 0;
    return {trackStart() + fraction * trackLength(), CGRectGetMidY(bounds())};
}

float UISlider::valueAt(CGFloat x) const {
    const CGFloat length = trackLength();
    const CGFloat fraction = length > 0 ? std::clamp((x - trackStart()) / length, 0.0, 1.0) : 0;
    return float(minimum_ + fraction * (maximum_ - minimum_));
}

CGSize UISlider::sizeThatFits(CGSize size) const {
    return {std::max<CGFloat>(size.width, kThumbDiameter * 2), kMinimumTouchHeight};
}

bool UISlider::pointInside(CGPoint point, const UIEvent* /*event*/) const {
    CGRect area = bounds();
    const CGFloat grow = std::max<CGFloat>(0, kMinimumTouchHeight - area.size.height) / 2;
    area.origin.y -= grow;
    area.size.height += 2 * grow;
    return CGRectContainsPoint(area, point);
}

bool UISlider::beginTracking(CGPoint point) {
    const CGPoint thumb = thumbCenter();
    const bool onThumb = std::abs(point.x - thumb.x) <= kThumbDiameter / 2;
    // Grabbing the thumb off-centre must not make it jump.
    grabOffset_ = onThumb ? thumb.x - point.x : 0;
    changedWhileDragging_ = false;
    setHighlighted(true);
    dragTo(point);
    return true;
}

void UISlider::continueTracking(CGPoint point) {
    dragTo(point);
}

void UISlider::endTracking(CGPoint point) {
    dragTo(point);
    setHighlighted(false);
    if (!continuous_ && changedWhileDragging_) sendActionsForControlEvents(UIControlEventValueChanged);
}

void UISlider::dragTo(CGPoint point) {
    const float value = valueAt(point.x + grabOffset_);
    if (value == value_) return;
    setValue(value);
    changedWhileDragging_ = true;
    if (continuous_) sendActionsForControlEvents(UIControlEventValueChanged);
}

void UISlider::drawContent(cairo_t* cr, const CGRect& bounds) {
    const CGPoint thumb = thumbCenter();
    const CGFloat y = CGRectGetMidY(bounds) - kTrackHeight / 2;
    const CGFloat start = trackStart(), end = start + trackLength();
    cairo_save(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
    UIViewDrawing::addRoundedRect(cr, {{start, y}, {end - start, kTrackHeight}}, kTrackHeight / 2);
    maximumTrackTint_.setSource(cr, isEnabled() ? 1.0 : 0.5);
    cairo_fill(cr);
    UIViewDrawing::addRoundedRect(cr, {{start, y}, {thumb.x - start, kTrackHeight}}, kTrackHeight / 2);
    minimumTrackTintColor().setSource(cr, isEnabled() ? 1.0 : 0.5);
    cairo_fill(cr);
    // The thumb: a white disc with a soft edge so it shows on white screens.
    cairo_arc(cr, thumb.x, thumb.y, kThumbDiameter / 2, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.18);
    cairo_fill(cr);
    cairo_arc(cr, thumb.x, thumb.y, kThumbDiameter / 2 - 0.75, 0, 2 * M_PI);
    const CGFloat shade = isHighlighted() ? 0.94 : 1.0;
    cairo_set_source_rgb(cr, shade, shade, shade);
    cairo_fill(cr);
    cairo_restore(cr);
}
