#pragma once

#include "platform/hud/ProgressHUDStyle.h"
#include "platform/ui/views/UIView.h"

#include <string>

// The overlay's view: it covers the whole window; a rounded card in the middle holds a spinner
// or a mark and the text. With the gradient mask the screen around the card is dimmed and every
// touch stops here; without a mask touches pass through.
class ProgressHUDView : public UIView {
public:
    using UIView::UIView;

    void configure(ProgressHUDMode mode, std::string text, ProgressHUDStyle style, ProgressHUDMaskType mask);
    // The spinner's turn, in radians.
    void setSpinnerAngle(double radians);

    // The card, in this view's bounds space.
    CGRect cardRect() const;

    std::shared_ptr<UIView> hitTest(CGPoint point, const UIEvent* event) override;
    void touchesBegan(const UITouchSet&, const UIEvent&) override {}
    void touchesMoved(const UITouchSet&, const UIEvent&) override {}
    void touchesEnded(const UITouchSet&, const UIEvent&) override {}
    void touchesCancelled(const UITouchSet&, const UIEvent&) override {}

    void drawContent(cairo_t* cr, const CGRect& bounds) override;

private:
    CGSize textSize() const;
    void drawMask(cairo_t* cr, const CGRect& bounds) const;
    void drawCard(cairo_t* cr, const CGRect& card) const;
    void drawSpinner(cairo_t* cr, CGPoint center) const;
    // The circle around the error and info marks; leaves the round stroke set for the mark.
    void drawMarkRing(cairo_t* cr, CGPoint center) const;
    void drawErrorMark(cairo_t* cr, CGPoint center) const;
    void drawInfoMark(cairo_t* cr, CGPoint center) const;
    void drawText(cairo_t* cr, const CGRect& card) const;
    void setForeground(cairo_t* cr, double alpha = 1.0) const;

    ProgressHUDMode mode_ = ProgressHUDMode::Hidden;
    std::string text_;
    ProgressHUDStyle style_ = ProgressHUDStyle::Dark;
    ProgressHUDMaskType mask_ = ProgressHUDMaskType::None;
    double spinnerAngle_ = 0;
};
