#include "tools/make_assets/Geometry.h"

#include <cmath>

void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry, double angle) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - radius, y + radius, radius, -M_PI / 2, 0);
    cairo_arc(cr, x + w - radius, y + h - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, x + radius, y + h - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr, x + radius, y + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void heartPath(cairo_t* cr, double cx, double cy, double size, double angle) {
    // The classic heart curve spans about 32 x 29 units around its centre.
    constexpr int kSteps = 240;
    double scale = size / 32.0;
    double c = std::cos(angle), s = std::sin(angle);
    cairo_new_sub_path(cr);
    for (int i = 0; i < kSteps; ++i) {
        double t = 2 * M_PI * i / kSteps;
        double x = 16 * std::pow(std::sin(t), 3) * scale;
        double y =
            -(13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t) + 2.5) * scale;
        cairo_line_to(cr, cx + x * c - y * s, cy + x * s + y * c);
    }
    cairo_close_path(cr);
}

void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double angle) {
    int corners = inner > 0 ? points * 2 : points;
    cairo_new_sub_path(cr);
    for (int i = 0; i < corners; ++i) {
        double r = (inner > 0 && i % 2 == 1) ? inner : outer;
        double a = angle - M_PI / 2 + 2 * M_PI * i / corners;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void polygonPath(cairo_t* cr, std::initializer_list<Point> points) {
    cairo_new_sub_path(cr);
    for (auto [x, y] : points)
        cairo_line_to(cr, x, y);
    cairo_close_path(cr);
}

void fillRounded(cairo_t* cr, double radius) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 2 * radius);
    cairo_fill_preserve(cr);
    cairo_stroke(cr);
}

void strokeRound(cairo_t* cr, double width) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}
