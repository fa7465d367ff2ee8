#include "platform/system/PrivacySwitch.h"

#include <numbers>

PrivacySwitch::PrivacySwitch(const CGRect& frame) : UIControl(frame) {}

std::shared_ptr<PrivacySwitch> PrivacySwitch::make(const CGRect& frame) {
    auto control = std::make_shared<PrivacySwitch>(frame);
    std::weak_ptr<PrivacySwitch> weak = control;
    control->addTarget(
        nullptr,
        [weak](Id) {
            auto strong = weak.lock();
            if (!strong) return;
            strong->setOn(!strong->isOn());
            strong->sendActionsForControlEvents(UIControlEventValueChanged);
        },
        "toggle:", UIControlEventTouchUpInside);
    return control;
}

void PrivacySwitch::setOn(bool on) {
    if (on == on_) return;
    on_ = on;
    setNeedsDisplay();
}

void PrivacySwitch::drawContent(cairo_t* cr, const CGRect& bounds) {
    // A 51 x 31 pill centred in the bounds, green when on, the knob on the side it points to.
    constexpr double width = 51, height = 31, radius = height / 2;
    const double x = bounds.origin.x + (bounds.size.width - width) / 2;
    const double y = bounds.origin.y + (bounds.size.height - height) / 2;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + radius, y + radius, radius, std::numbers::pi / 2, 3 * std::numbers::pi / 2);
    cairo_arc(cr, x + width - radius, y + radius, radius, -std::numbers::pi / 2, std::numbers::pi / 2);
    cairo_close_path(cr);
    if (on_)
        cairo_set_source_rgb(cr, 52 / 255.0, 199 / 255.0, 89 / 255.0);
    else
        cairo_set_source_rgb(cr, 0.88, 0.88, 0.89);
    cairo_fill(cr);
    const double knobX = on_ ? x + width - radius : x + radius;
    cairo_arc(cr, knobX, y + radius, radius - 2, 0, 2 * std::numbers::pi);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
}
