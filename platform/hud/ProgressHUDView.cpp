#include "platform/hud/ProgressHUDView.h"

#include "platform/ui/views/UIFont.h"

#include <cmath>
#include <numbers>
#include <pango/pangocairo.h>

namespace {

constexpr double kPadding = 18;
constexpr double kMarkSize = 36;
constexpr double kMarkTextGap = 12;
constexpr double kMinimumCardSide = 100;
constexpr double kMaximumTextWidth = 220;
constexpr double kCornerRadius = 14;
constexpr double kFontSize = 15;

// One layout for measuring and drawing, so the card always fits its text.
PangoLayout* makeLayout(cairo_t* cr, const std::string& text) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    pango_cairo_context_set_resolution(pango_layout_get_context(layout), 72);
    pango_layout_context_changed(layout);
    if (auto font = UIFont::systemFontOfSize(kFontSize))
        pango_layout_set_font_description(layout, font->pangoDescription());
    pango_layout_set_width(layout, static_cast<int>(kMaximumTextWidth * PANGO_SCALE));
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
    pango_layout_set_text(layout, text.c_str(), static_cast<int>(text.size()));
    return layout;
}

void roundedRect(cairo_t* cr, const CGRect& r, double radius) {
    const double x = r.origin.x, y = r.origin.y, w = r.size.width, h = r.size.height;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - radius, y + radius, radius, -std::numbers::pi / 2, 0);
    cairo_arc(cr, x + w - radius, y + h - radius, radius, 0, std::numbers::pi / 2);
    cairo_arc(cr, x + radius, y + h - radius, radius, std::numbers::pi / 2, std::numbers::pi);
    cairo_arc(cr, x + radius, y + radius, radius, std::numbers::pi, 3 * std::numbers::pi / 2);
    cairo_close_path(cr);
}

} // namespace

void ProgressHUDView::configure(ProgressHUDMode mode, std::string text, ProgressHUDStyle style,
                                ProgressHUDMaskType mask) {
    mode_ = mode;
    text_ = std::move(text);
    style_ = style;
    mask_ = mask;
    setNeedsDisplay();
}

void ProgressHUDView::setSpinnerAngle(double radians) {
    spinnerAngle_ = radians;
    setNeedsDisplay();
}

CGSize ProgressHUDView::textSize() const {
    if (text_.empty()) return CGSizeZero;
    // A throwaway surface: measuring must not depend on being drawn first.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(surface);
    PangoLayout* layout = makeLayout(cr, text_);
    PangoRectangle ink{}, logical{};
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    g_object_unref(layout);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return CGSizeMake(logical.width, logical.height);
}

CGRect ProgressHUDView::cardRect() const {
    const CGSize text = textSize();
    const double width = std::max(kMinimumCardSide, std::ceil(text.width) + 2 * kPadding);
    double height = kPadding + kMarkSize + kPadding;
    if (text.height > 0) height += kMarkTextGap + std::ceil(text.height);
    height = std::max(kMinimumCardSide, height);
    const CGRect b = bounds();
    return CGRectMake(std::round(CGRectGetMidX(b) - width / 2), std::round(CGRectGetMidY(b) - height / 2),
                      width, height);
}

std::shared_ptr<UIView> ProgressHUDView::hitTest(CGPoint point, const UIEvent* event) {
    if (mask_ == ProgressHUDMaskType::None) return nullptr;
    return UIView::hitTest(point, event);
}

void ProgressHUDView::drawContent(cairo_t* cr, const CGRect& bounds) {
    if (mode_ == ProgressHUDMode::Hidden) return;
    cairo_save(cr);
    if (mask_ == ProgressHUDMaskType::Gradient) drawMask(cr, bounds);
    const CGRect card = cardRect();
    drawCard(cr, card);
    const double textHeight = textSize().height;
    const double contentHeight = kMarkSize + (textHeight > 0 ? kMarkTextGap + std::ceil(textHeight) : 0);
    const CGPoint markCenter{CGRectGetMidX(card), CGRectGetMidY(card) - contentHeight / 2 + kMarkSize / 2};
    if (mode_ == ProgressHUDMode::Spinner) drawSpinner(cr, markCenter);
    if (mode_ == ProgressHUDMode::Error) drawErrorMark(cr, markCenter);
    if (mode_ == ProgressHUDMode::Info) drawInfoMark(cr, markCenter);
    if (textHeight > 0) {
        CGRect textArea = card;
        textArea.origin.y = markCenter.y + kMarkSize / 2 + kMarkTextGap;
        drawText(cr, textArea);
    }
    cairo_restore(cr);
}

void ProgressHUDView::drawMask(cairo_t* cr, const CGRect& bounds) const {
    // Clear around the card, darker towards the edges of the screen.
    const double cx = CGRectGetMidX(bounds), cy = CGRectGetMidY(bounds);
    const double radius = std::hypot(bounds.size.width, bounds.size.height) / 2;
    cairo_pattern_t* gradient = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    cairo_pattern_add_color_stop_rgba(gradient, 0, 0, 0, 0, 0.0);
    cairo_pattern_add_color_stop_rgba(gradient, 1, 0, 0, 0, 0.75);
    cairo_set_source(cr, gradient);
    cairo_rectangle(cr, bounds.origin.x, bounds.origin.y, bounds.size.width, bounds.size.height);
    cairo_fill(cr);
    cairo_pattern_destroy(gradient);
}

void ProgressHUDView::drawCard(cairo_t* cr, const CGRect& card) const {
    if (style_ == ProgressHUDStyle::Dark)
        cairo_set_source_rgba(cr, 0, 0, 0, 0.85);
    else
        cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
    roundedRect(cr, card, kCornerRadius);
    cairo_fill(cr);
}

void ProgressHUDView::setForeground(cairo_t* cr, double alpha) const {
    const double value = style_ == ProgressHUDStyle::Dark ? 1.0 : 0.0;
    cairo_set_source_rgba(cr, value, value, value, alpha);
}

void ProgressHUDView::drawSpinner(cairo_t* cr, CGPoint center) const {
    // Twelve spokes, the leading one brightest, fading behind it.
    constexpr int kSpokes = 12;
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const int leading =
        static_cast<int>(std::floor(spinnerAngle_ / (2 * std::numbers::pi) * kSpokes)) % kSpokes;
    for (int i = 0; i < kSpokes; ++i) {
        const double angle = 2 * std::numbers::pi * i / kSpokes - std::numbers::pi / 2;
        const int behind = (leading - i + kSpokes) % kSpokes;
        setForeground(cr, 1.0 - 0.8 * behind / kSpokes);
        cairo_move_to(cr, center.x + 9 * std::cos(angle), center.y + 9 * std::sin(angle));
        cairo_line_to(cr, center.x + 17 * std::cos(angle), center.y + 17 * std::sin(angle));
        cairo_stroke(cr);
    }
}

void ProgressHUDView::drawMarkRing(cairo_t* cr, CGPoint center) const {
    setForeground(cr);
    cairo_set_line_width(cr, 2.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_arc(cr, center.x, center.y, kMarkSize / 2 - 1.5, 0, 2 * std::numbers::pi);
    cairo_stroke(cr);
}

void ProgressHUDView::drawErrorMark(cairo_t* cr, CGPoint center) const {
    drawMarkRing(cr, center);
    constexpr double arm = 7;
    cairo_move_to(cr, center.x - arm, center.y - arm);
    cairo_line_to(cr, center.x + arm, center.y + arm);
    cairo_move_to(cr, center.x + arm, center.y - arm);
    cairo_line_to(cr, center.x - arm, center.y + arm);
    cairo_stroke(cr);
}

void ProgressHUDView::drawInfoMark(cairo_t* cr, CGPoint center) const {
    drawMarkRing(cr, center);
    cairo_arc(cr, center.x, center.y - 7, 1.8, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
    cairo_move_to(cr, center.x, center.y - 1);
    cairo_line_to(cr, center.x, center.y + 9);
    cairo_stroke(cr);
}

void ProgressHUDView::drawText(cairo_t* cr, const CGRect& area) const {
    PangoLayout* layout = makeLayout(cr, text_);
    PangoRectangle ink{}, logical{};
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    // The layout is centred within its fixed width; place that width in the middle of the card.
    cairo_move_to(cr, CGRectGetMidX(area) - kMaximumTextWidth / 2, area.origin.y);
    setForeground(cr);
    pango_cairo_show_layout(cr, layout);
    g_object_unref(layout);
}
