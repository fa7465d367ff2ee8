#pragma once

#include "platform/graphics/CGContext.h"

class UIView;

// The drawing side of a view: corner rounding, edge antialiasing and snapshots. Every view
// owns exactly one; it cannot outlive its view.
class CALayer {
public:
    explicit CALayer(UIView& view) : view_(view) {}
    CALayer(const CALayer&) = delete;
    CALayer& operator=(const CALayer&) = delete;

    UIView& view() const { return view_; }

    CGFloat cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(CGFloat radius);
    // Same switch as the view's clipsToBounds.
    bool masksToBounds() const;
    void setMasksToBounds(bool masks);
    // Off: the layer's rectangular edges are drawn without antialiasing, so edges that fall
    // between pixels stay hard and neighbouring layers leave no seams. Rounded corners are
    // always smooth.
    bool allowsEdgeAntialiasing() const { return allowsEdgeAntialiasing_; }
    void setAllowsEdgeAntialiasing(bool allows);

    // Draws the view and its subviews in the view's own bounds space through the context's
    // current transform. Only contexts with a Cairo surface (BGRA) take drawing; others are
    // left unchanged.
    void renderInContext(CGContext& context) const;
    void renderInContext(const CGContextRef& context) const;

private:
    UIView& view_;
    CGFloat cornerRadius_ = 0;
    bool allowsEdgeAntialiasing_ = false;
};
