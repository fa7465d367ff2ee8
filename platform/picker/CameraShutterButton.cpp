#include "platform/picker/CameraShutterButton.h"

#include <algorithm>
#include <cmath>

CameraShutterButton::CameraShutterButton(const CGRect& frame) : UIButton(UIButtonType::Custom, frame) {}

std::shared_ptr<CameraShutterButton> CameraShutterButton::make(const CGRect& frame) {
    return std::make_shared<CameraShutterButton>(frame);
}

void CameraShutterButton::drawContent(cairo_t* cr, const CGRect& bounds) {
    const double ringWidth = 4;
    const double radius = std::min(bounds.size.width, bounds.size.height) / 2 - ringWidth / 2;
    const double cx = bounds.origin.x + bounds.size.width / 2;
    const double cy = bounds.origin.y + bounds.size.height / 2;
    const double alpha = !isEnabled() ? 0.35 : isHighlighted() ? 0.6 : 1.0;

    UIColor::whiteColor().setSource(cr, alpha);
    cairo_set_line_width(cr, ringWidth);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
    cairo_stroke(cr);
    // The gap between ring and disc makes it read as a button on any picture.
    cairo_arc(cr, cx, cy, radius - ringWidth - 2, 0, 2 * M_PI);
    cairo_fill(cr);
}
