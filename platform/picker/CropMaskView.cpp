#include "platform/picker/CropMaskView.h"

namespace {

constexpr double kDimAlpha = 0.6;
constexpr double kOutlineWidth = 1;

} // namespace

CropMaskView::CropMaskView(const CGRect& frame) : UIView(frame) {
    setUserInteractionEnabled(false);
    setBackgroundColor(UIColor::clearColor());
}

std::shared_ptr<CropMaskView> CropMaskView::make(const CGRect& frame) {
    return std::make_shared<CropMaskView>(frame);
}

void CropMaskView::setSquare(const CGRect& square) {
    square_ = square;
    setNeedsDisplay();
}

void CropMaskView::drawContent(cairo_t* cr, const CGRect& bounds) {
    const CGRect& s = square_;
    cairo_save(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(cr, bounds.origin.x, bounds.origin.y, bounds.size.width, bounds.size.height);
    cairo_rectangle(cr, s.origin.x, s.origin.y, s.size.width, s.size.height);
    UIColor::blackColor().setSource(cr, kDimAlpha);
    cairo_fill(cr);
    // Inside the square, so that the outline sits on the photo it frames.
    const double inset = kOutlineWidth / 2;
    cairo_rectangle(cr, s.origin.x + inset, s.origin.y + inset, s.size.width - 2 * inset,
                    s.size.height - 2 * inset);
    cairo_set_line_width(cr, kOutlineWidth);
    UIColor::whiteColor().setSource(cr, 0.9);
    cairo_stroke(cr);
    cairo_restore(cr);
}
