#pragma once

#include "platform/hud/ProgressHUDStyle.h"
#include "platform/ui/views/UIColor.h"
#include "platform/ui/views/UIView.h"

// The picture at the top of the overlay's card: a turning spinner of twelve spokes, or a ringed
// cross (error) or "i" (information), in one colour. Drawn centred in its bounds.
class ProgressHUDMarkView : public UIView {
public:
    using UIView::UIView;

    // Hidden draws nothing.
    void setMark(ProgressHUDMode mark);
    void setColor(const UIColor& color);
    // The spinner's turn, in radians.
    void setSpinnerAngle(double radians);

    void drawContent(cairo_t* cr, const CGRect& bounds) override;

private:
    void drawSpinner(cairo_t* cr, CGPoint center) const;
    // The circle around the error and info marks; leaves the round stroke set for the mark.
    void drawRing(cairo_t* cr, CGPoint center, double diameter) const;
    void drawCross(cairo_t* cr, CGPoint center) const;
    void drawInfo(cairo_t* cr, CGPoint center) const;

    ProgressHUDMode mark_ = ProgressHUDMode::Hidden;
    UIColor color_ = UIColor::whiteColor();
    double spinnerAngle_ = 0;
};
