// shape_0.png ... shape_29.png: opaque frames in soft colours with a transparent opening.
// The opening has a faint darker rim on the frame side and the frame casts a soft shadow
// into it, so the overlay reads as a paper cut-out over the tiles beneath.

#include "tools/make_assets/Asset.h"
#include "tools/make_assets/Color.h"
#include "tools/make_assets/Pixels.h"
#include "tools/make_assets/ShapeOutlines.h"

#include <algorithm>
#include <memory>
#include <string>

namespace {

constexpr int kSize = 1080;

const Rgb kFrameColors[] = {hex(0xF9DDE3), hex(0xFFFFFF), hex(0xFCEFC7), hex(0xD9EEF7), hex(0xE6E0F5),
                            hex(0xDCEFE1), hex(0xFBE3D3), hex(0xF6F1EA), hex(0xE2EAF4), hex(0xF3E0EC)};

using Surface = std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)>;

Surface makeMask() {
    return Surface(cairo_image_surface_create(CAIRO_FORMAT_A8, kSize, kSize), &cairo_surface_destroy);
}

// The opening as coverage: 255 inside, 0 in the frame.
Surface openingMask(ShapeOutline outline) {
    Surface mask = makeMask();
    cairo_t* cr = cairo_create(mask.get());
    cairo_scale(cr, kSize / 100.0, kSize / 100.0);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    outline(cr);
    cairo_destroy(cr);
    return mask;
}

// The frame as coverage, blurred and moved down: the shadow it casts into the opening.
Surface shadowMask(cairo_surface_t* opening) {
    Surface mask = makeMask();
    cairo_t* cr = cairo_create(mask.get());
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    cairo_mask_surface(cr, opening, 0, 0);
    cairo_destroy(cr);
    blurSurface(mask.get(), 10);
    return mask;
}

// A thin band just outside the opening's edge.
Surface rimMask(cairo_surface_t* opening) {
    Surface mask = makeMask();
    cairo_t* cr = cairo_create(mask.get());
    cairo_set_source_surface(cr, opening, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    blurSurface(mask.get(), 3);
    unsigned char* data = cairo_image_surface_get_data(mask.get());
    int stride = cairo_image_surface_get_stride(mask.get());
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            data[y * stride + x] = std::min(255, data[y * stride + x] * 5);
    cairo_surface_mark_dirty(mask.get());
    return mask;
}

void paintFrame(cairo_t* cr, Rgb color) {
    cairo_pattern_t* light =
        cairo_pattern_create_radial(kSize * 0.3, kSize * 0.2, 0, kSize * 0.5, kSize * 0.5, kSize * 0.85);
    addStop(light, 0, shade(color, 0.35));
    addStop(light, 1, shade(color, -0.04));
    cairo_set_source(cr, light);
    cairo_paint(cr);
    cairo_pattern_destroy(light);
}

Canvas drawShape(ShapeOutline outline, Rgb color) {
    Canvas canvas(kSize, kSize);
    cairo_t* cr = canvas.cr();
    paintFrame(cr, color);
    Surface opening = openingMask(outline);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    cairo_mask_surface(cr, opening.get(), 0, 0);
    // Drawn atop the frame only: the rim never spills into the opening.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    setSource(cr, shade(color, -0.22), 0.8);
    cairo_mask_surface(cr, rimMask(opening.get()).get(), 0, 0);
    // Drawn behind the frame only: the shadow lands in the opening.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OVER);
    cairo_set_source_rgba(cr, 0.1, 0.08, 0.12, 0.38);
    cairo_mask_surface(cr, shadowMask(opening.get()).get(), 0, kSize * 0.006);
    return canvas;
}

} // namespace

AssetList shapeAssets() {
    AssetList assets;
    const auto& outlines = shapeOutlines();
    for (size_t i = 0; i < outlines.size(); ++i) {
        Rgb color = kFrameColors[i % std::size(kFrameColors)];
        assets.push_back(
            {"shape_" + std::to_string(i) + ".png", [=] { return drawShape(outlines[i], color); }});
    }
    return assets;
}
