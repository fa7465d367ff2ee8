#pragma once

#include "tools/make_assets/Canvas.h"
#include "tools/make_assets/Color.h"

#include <algorithm>
#include <cstdint>

// Writes an opaque colour computed for every pixel centre, for textures that paths cannot draw.
template <typename ColorAt> void fillPixels(Canvas& canvas, ColorAt colorAt) {
    cairo_surface_flush(canvas.surface());
    unsigned char* data = cairo_image_surface_get_data(canvas.surface());
    int stride = cairo_image_surface_get_stride(canvas.surface());
    auto byte = [](double v) { return static_cast<uint32_t>(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5); };
    for (int y = 0; y < canvas.height(); ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < canvas.width(); ++x) {
            Rgb c = colorAt(x + 0.5, y + 0.5);
            row[x] = 0xff000000u | byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
        }
    }
    cairo_surface_mark_dirty(canvas.surface());
}

// Adds faint random grain (amount in 8-bit levels) so smooth gradients show no bands.
void addGrain(Canvas& canvas, double amount, uint64_t seed);

// Approximate Gaussian blur (three box passes) of an A8 or ARGB32 image surface.
void blurSurface(cairo_surface_t* surface, int radius);
