#pragma once

#include <cairo.h>
#include <cstdint>

// An sRGB colour with components in 0...1.
struct Rgb {
    double r = 0, g = 0, b = 0;
};

constexpr Rgb hex(uint32_t rgb) {
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0};
}

constexpr Rgb mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Darker (t < 0, towards black) or lighter (t > 0, towards white).
constexpr Rgb shade(Rgb c, double t) {
    return t < 0 ? mix(c, Rgb{}, -t) : mix(c, Rgb{1, 1, 1}, t);
}

inline void setSource(cairo_t* cr, Rgb c, double alpha = 1.0) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

inline void addStop(cairo_pattern_t* pattern, double offset, Rgb c, double alpha = 1.0) {
    cairo_pattern_add_color_stop_rgba(pattern, offset, c.r, c.g, c.b, alpha);
}
