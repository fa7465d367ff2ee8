#include "platform/hud/ProgressHUDView.h"

#include "platform/hud/ProgressHUDMarkView.h"
#include "platform/ui/views/UIFont.h"
#include "platform/ui/views/UILabel.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPadding = 18;
constexpr double kMarkSize = 36;
constexpr double kMarkTextGap = 12;
constexpr double kMinimumCardSide = 100;
constexpr double kMaximumTextWidth = 220;
constexpr double kCornerRadius = 14;
constexpr double kFontSize = 15;
// Room enough for any text the overlay shows; the label is cut to what it needs.
constexpr double kUnlimitedHeight = 10000;

} // namespace

std::shared_ptr<ProgressHUDView> ProgressHUDView::make(const CGRect& frame) {
    auto view = std::make_shared<ProgressHUDView>(frame);
    view->addParts();
    return view;
}

void ProgressHUDView::addParts() {
    card_ = UIView::make();
    card_->layer().setCornerRadius(kCornerRadius);
    card_->setUserInteractionEnabled(false);
    mark_ = std::make_shared<ProgressHUDMarkView>();
    label_ = UILabel::make();
    label_->setFont(UIFont::systemFontOfSize(kFontSize));
    label_->setTextAlignment(NSTextAlignment::Center);
    label_->setNumberOfLines(0);
    card_->addSubview(mark_);
    card_->addSubview(label_);
    addSubview(card_);
    applyStyle();
}

void ProgressHUDView::configure(ProgressHUDMode mode, std::string text, ProgressHUDStyle style,
                                ProgressHUDMaskType mask) {
    mode_ = mode;
    style_ = style;
    mask_ = mask;
    card_->setHidden(mode == ProgressHUDMode::Hidden);
    mark_->setMark(mode);
    label_->setText(std::move(text));
    applyStyle();
    setNeedsDisplay();
    setNeedsLayout();
    layoutIfNeeded();
}

void ProgressHUDView::applyStyle() {
    const bool dark = style_ == ProgressHUDStyle::Dark;
    card_->setBackgroundColor(dark ? UIColor{0, 0, 0, 0.85} : UIColor{1, 1, 1, 0.95});
    const UIColor foreground = dark ? UIColor::whiteColor() : UIColor::blackColor();
    mark_->setColor(foreground);
    label_->setTextColor(foreground);
}

void ProgressHUDView::setSpinnerAngle(double radians) {
    mark_->setSpinnerAngle(radians);
}

CGRect ProgressHUDView::cardRect() const {
    return card_->frame();
}

void ProgressHUDView::layoutSubviews() {
    const CGSize text = label_->text().empty()
                            ? CGSizeZero
                            : label_->sizeThatFits(CGSizeMake(kMaximumTextWidth, kUnlimitedHeight));
    const double contentHeight = kMarkSize + (text.height > 0 ? kMarkTextGap + text.height : 0);
    const double width = std::max(kMinimumCardSide, text.width + 2 * kPadding);
    const double height = std::max(kMinimumCardSide, kPadding + contentHeight + kPadding);
    const CGRect b = bounds();
    card_->setFrame(CGRectMake(std::round(CGRectGetMidX(b) - width / 2),
                               std::round(CGRectGetMidY(b) - height / 2), width, height));
    const double top = (height - contentHeight) / 2;
    mark_->setFrame(CGRectMake((width - kMarkSize) / 2, top, kMarkSize, kMarkSize));
    // As wide as the widest text, centred on the card, so every line is centred.
    label_->setFrame(CGRectMake((width - kMaximumTextWidth) / 2, top + kMarkSize + kMarkTextGap,
                                kMaximumTextWidth, text.height));
}

std::shared_ptr<UIView> ProgressHUDView::hitTest(CGPoint point, const UIEvent* event) {
    if (mask_ == ProgressHUDMaskType::None) return nullptr;
    return UIView::hitTest(point, event);
}

void ProgressHUDView::drawContent(cairo_t* cr, const CGRect& bounds) {
    if (mode_ == ProgressHUDMode::Hidden || mask_ != ProgressHUDMaskType::Gradient) return;
    // Clear around the card, darker towards the edges of the screen.
    const double cx = CGRectGetMidX(bounds), cy = CGRectGetMidY(bounds);
    const double radius = std::hypot(bounds.size.width, bounds.size.height) / 2;
    cairo_pattern_t* gradient = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    cairo_pattern_add_color_stop_rgba(gradient, 0, 0, 0, 0, 0.0);
    cairo_pattern_add_color_stop_rgba(gradient, 1, 0, 0, 0, 0.75);
    cairo_save(cr);
    cairo_set_source(cr, gradient);
    cairo_rectangle(cr, bounds.origin.x, bounds.origin.y, bounds.size.width, bounds.size.height);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_pattern_destroy(gradient);
}
