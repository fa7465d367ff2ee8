#include "platform/ui/views/CALayer.h"

#include "platform/ui/views/UIView.h"

void CALayer::setCornerRadius(CGFloat radius) {
    if (radius == cornerRadius_) return;
    cornerRadius_ = radius;
    view_.setNeedsDisplay();
}

bool CALayer::masksToBounds() const {
    return view_.clipsToBounds();
}

void CALayer::setMasksToBounds(bool masks) {
    view_.setClipsToBounds(masks);
}

void CALayer::setAllowsEdgeAntialiasing(bool allows) {
    if (allows == allowsEdgeAntialiasing_) return;
    allowsEdgeAntialiasing_ = allows;
    view_.setNeedsDisplay();
}

void CALayer::renderInContext(CGContext& context) const {
    cairo_t* cr = context.cairo();
    if (!cr) return;
    cairo_save(cr);
    view_.renderInCairo(cr);
    cairo_restore(cr);
    cairo_surface_flush(cairo_get_target(cr));
}

void CALayer::renderInContext(const CGContextRef& context) const {
    if (context) renderInContext(*context);
}
