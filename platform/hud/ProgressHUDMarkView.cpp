#include "platform/hud/ProgressHUDMarkView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

void ProgressHUDMarkView::setMark(ProgressHUDMode mark) {
    mark_ = mark;
    setNeedsDisplay();
}

void ProgressHUDMarkView::setColor(const UIColor& color) {
    color_ = color;
    setNeedsDisplay();
}

void ProgressHUDMarkView::setSpinnerAngle(double radians) {
    spinnerAngle_ = radians;
    setNeedsDisplay();
}

void ProgressHUDMarkView::drawContent(cairo_t* cr, const CGRect& bounds) {
    cairo_save(cr);
    // Strokes and circles, smooth whatever the layer's edge setting.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
    const CGPoint center{CGRectGetMidX(bounds), CGRectGetMidY(bounds)};
    const double diameter = std::min(bounds.size.width, bounds.size.height);
    switch (mark_) {
    case ProgressHUDMode::Hidden:
        break;
    case ProgressHUDMode::Spinner:
        drawSpinner(cr, center);
        break;
    case ProgressHUDMode::Error:
        drawRing(cr, center, diameter);
        drawCross(cr, center);
        break;
    case ProgressHUDMode::Info:
        drawRing(cr, center, diameter);
        drawInfo(cr, center);
        break;
    }
    cairo_restore(cr);
}

void ProgressHUDMarkView::drawSpinner(cairo_t* cr, CGPoint center) const {
    // Twelve spokes, the leading one brightest, fading behind it.
    constexpr int kSpokes = 12;
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const int leading =
        static_cast<int>(std::floor(spinnerAngle_ / (2 * std::numbers::pi) * kSpokes)) % kSpokes;
    for (int i = 0; i < kSpokes; ++i) {
        const double angle = 2 * std::numbers::pi * i / kSpokes - std::numbers::pi / 2;
        const int behind = (leading - i + kSpokes) % kSpokes;
        color_.setSource(cr, 1.0 - 0.8 * behind / kSpokes);
        cairo_move_to(cr, center.x + 9 * std::cos(angle), center.y + 9 * std::sin(angle));
        cairo_line_to(cr, center.x + 17 * std::cos(angle), center.y + 17 * std::sin(angle));
        cairo_stroke(cr);
    }
}

void ProgressHUDMarkView::drawRing(cairo_t* cr, CGPoint center, double diameter) const {
    color_.setSource(cr);
    cairo_set_line_width(cr, 2.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_arc(cr, center.x, center.y, diameter / 2 - 1.5, 0, 2 * std::numbers::pi);
    cairo_stroke(cr);
}

void ProgressHUDMarkView::drawCross(cairo_t* cr, CGPoint center) const {
    constexpr double arm = 7;
    cairo_move_to(cr, center.x - arm, center.y - arm);
    cairo_line_to(cr, center.x + arm, center.y + arm);
    cairo_move_to(cr, center.x + arm, center.y - arm);
    cairo_line_to(cr, center.x - arm, center.y + arm);
    cairo_stroke(cr);
}

void ProgressHUDMarkView::drawInfo(cairo_t* cr, CGPoint center) const {
    cairo_arc(cr, center.x, center.y - 7, 1.8, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
    cairo_move_to(cr, center.x, center.y - 1);
    cairo_line_to(cr, center.x, center.y + 9);
    cairo_stroke(cr);
}
