// placeholder.png: a neutral stand-in for a photo: soft grey with a framed-picture glyph.

#include "tools/make_assets/Asset.h"
#include "tools/make_assets/Color.h"
#include "tools/make_assets/Geometry.h"

#include <cmath>

namespace {

constexpr int kSize = 300;
constexpr Rgb kGlyph = hex(0xA7ADB8);

void paintBackground(cairo_t* cr) {
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, 0, 0, kSize);
    addStop(fade, 0, hex(0xF1F2F5));
    addStop(fade, 1, hex(0xE3E6EB));
    cairo_set_source(cr, fade);
    cairo_paint(cr);
    cairo_pattern_destroy(fade);
}

// A picture frame with a sun over two hills, in a 100 x 100 design box.
void drawGlyph(cairo_t* cr) {
    setSource(cr, kGlyph);
    roundedRectPath(cr, 25, 29, 50, 42, 7);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_arc(cr, 60, 42, 5, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_save(cr);
    roundedRectPath(cr, 25, 29, 50, 42, 7);
    cairo_clip(cr);
    cairo_move_to(cr, 25, 64);
    cairo_line_to(cr, 41, 47);
    cairo_line_to(cr, 54, 60);
    cairo_line_to(cr, 61, 53);
    cairo_line_to(cr, 77, 68);
    cairo_line_to(cr, 77, 73);
    cairo_line_to(cr, 25, 73);
    cairo_fill(cr);
    cairo_restore(cr);
}

Canvas drawPlaceholder() {
    Canvas canvas(kSize, kSize);
    paintBackground(canvas.cr());
    cairo_scale(canvas.cr(), kSize / 100.0, kSize / 100.0);
    drawGlyph(canvas.cr());
    return canvas;
}

} // namespace

AssetList placeholderAssets() {
    return {{"placeholder.png", drawPlaceholder}};
}
