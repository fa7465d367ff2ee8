#pragma once

#include "platform/hud/ProgressHUDStyle.h"
#include "platform/ui/views/UIView.h"

#include <memory>
#include <string>

class ProgressHUDMarkView;
class UILabel;

// The overlay's view: it covers the whole window; a rounded card in the middle holds a spinner
// or a mark and the text. With the gradient mask the screen around the card is dimmed and every
// touch stops here; without a mask touches pass through.
class ProgressHUDView : public UIView {
public:
    using UIView::UIView;
    // Subviews join a view only once it is owned by a shared_ptr: build through make().
    static std::shared_ptr<ProgressHUDView> make(const CGRect& frame);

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

    void layoutSubviews() override;
    // The gradient mask, when there is one; the card and its contents are subviews.
    void drawContent(cairo_t* cr, const CGRect& bounds) override;

private:
    void addParts();
    void applyStyle();

    ProgressHUDMode mode_ = ProgressHUDMode::Hidden;
    ProgressHUDStyle style_ = ProgressHUDStyle::Dark;
    ProgressHUDMaskType mask_ = ProgressHUDMaskType::None;
    std::shared_ptr<UIView> card_;
    std::shared_ptr<ProgressHUDMarkView> mark_;
    std::shared_ptr<UILabel> label_;
};
