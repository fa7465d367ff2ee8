// AppIcon.png: the application's mark for the window system: a camera on a warm tile whose lens
// is a smiling cartoon face. Big plain shapes, so that it still reads at 32 pixels.

#include "tools/make_assets/Asset.h"
#include "tools/make_assets/Color.h"
#include "tools/make_assets/Geometry.h"

#include <cmath>

namespace {

constexpr int kPixels = 256;
constexpr double kDesign = 100; // the drawing's box
constexpr Rgb kInk = hex(0x1C1C1E);
constexpr Rgb kTileTop = hex(0xFFB547);
constexpr Rgb kTileBottom = hex(0xFF7A3D);
constexpr Rgb kFace = hex(0xFFD84D);

void tile(cairo_t* cr) {
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, 4, 0, 96);
    addStop(fade, 0, kTileTop);
    addStop(fade, 1, kTileBottom);
    roundedRectPath(cr, 4, 4, 92, 92, 22);
    cairo_set_source(cr, fade);
    cairo_fill(cr);
    cairo_pattern_destroy(fade);
}

void cameraBodyPath(cairo_t* cr, double dy) {
    roundedRectPath(cr, 14, 33 + dy, 72, 48, 11);
    roundedRectPath(cr, 30, 24 + dy, 24, 16, 6);
}

void cameraBody(cairo_t* cr) {
    // A soft shadow on the tile, then the white body with its viewfinder hump.
    cameraBodyPath(cr, 2.5);
    setSource(cr, shade(kTileBottom, -0.45), 0.35);
    cairo_fill(cr);
    cameraBodyPath(cr, 0);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    cairo_arc(cr, 75, 43, 4, 0, 2 * M_PI);
    setSource(cr, kTileBottom);
    cairo_fill(cr);
}

void smilingLens(cairo_t* cr) {
    cairo_arc(cr, 50, 58, 20, 0, 2 * M_PI);
    setSource(cr, kInk);
    cairo_fill(cr);
    cairo_arc(cr, 50, 58, 15, 0, 2 * M_PI);
    setSource(cr, kFace);
    cairo_fill(cr);
    setSource(cr, kInk);
    ellipsePath(cr, 44.5, 54, 2.6, 3.6);
    ellipsePath(cr, 55.5, 54, 2.6, 3.6);
    cairo_fill(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 50, 57.5, 7.5, 0.18 * M_PI, 0.82 * M_PI);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 3.2);
    cairo_stroke(cr);
}

Canvas drawAppIcon() {
    Canvas canvas(kPixels, kPixels);
    cairo_t* cr = canvas.cr();
    cairo_scale(cr, kPixels / kDesign, kPixels / kDesign);
    tile(cr);
    cameraBody(cr);
    smilingLens(cr);
    return canvas;
}

} // namespace

AssetList appIconAssets() {
    return {{"AppIcon.png", drawAppIcon}};
}
