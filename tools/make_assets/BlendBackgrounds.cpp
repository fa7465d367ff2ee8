// blendBG1.png ... blendBG14.png: the first picture of a blend, the one underneath: skies,
// light, bokeh and washes with plenty of soft tone for the second picture to mix into.

#include "tools/make_assets/Asset.h"
#include "tools/make_assets/BlendFamily.h"
#include "tools/make_assets/Noise.h"
#include "tools/make_assets/Painters.h"
#include "tools/make_assets/Pixels.h"
#include "tools/make_assets/Scenery.h"
#include "tools/make_assets/Textures.h"

#include <cmath>

namespace {

// Side of the square picture in pixels, shared with the other blend families.
constexpr int kSize = blend::kPictureSize;

void sunsetSky(Canvas& c) {
    paintLinear(c, 0, 0, 0, 1,
                {{0, hex(0x2F3B7A)},
                 {0.4, hex(0x9C5C8C)},
                 {0.68, hex(0xF28A63)},
                 {0.86, hex(0xFFC98C)},
                 {1, hex(0xFFE4B8)}});
    // A wide glow sits under the clouds; the small bright glow at the same spot comes after them,
    // so the sun's core shows on top.
    glow(c.cr(), kSize * 0.62, kSize * 0.84, kSize * 0.55, hex(0xFFE2A8), 0.7);
    addClouds(c, {hex(0xFFC9A8), hex(0x6C4A78), 0.5, 0.08, 0.72}, 31);
    glow(c.cr(), kSize * 0.62, kSize * 0.84, kSize * 0.07, hex(0xFFF6E0), 1.0);
}

void warmBokeh(Canvas& c) {
    paintRadial(c, 0.45, 0.5, 0.85, {{0, hex(0x4A2B1C)}, {1, hex(0x120A08)}});
    Random random(32);
    // Both layers draw from the same generator, so the second layer depends on how many values the
    // first consumed.
    bokeh(c, random, 55, 40, 150, {hex(0xFFB347), hex(0xFFD27F), hex(0xFF8A6A), hex(0xFFE8B0)}, 0.32);
    bokeh(c, random, 90, 8, 36, {hex(0xFFCC66), hex(0xFFF0C0), hex(0xFF9966)}, 0.5);
}

void lightLeak(Canvas& c) {
    paintLinear(c, 0, 0, 1, 1, {{0, hex(0x2A1712)}, {1, hex(0x3A1E2A)}});
    cairo_t* cr = c.cr();
    // Additive compositing makes overlapping glows brighten each other instead of covering.
    // Several centres lie just beyond the edges, so only their outer light spills in.
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    glow(cr, -kSize * 0.05, kSize * 0.35, kSize * 0.8, hex(0xFF7A1A), 1.0);
    glow(cr, -kSize * 0.02, kSize * 0.4, kSize * 0.3, hex(0xFFE3A0), 0.9);
    glow(cr, kSize * 1.05, kSize * 0.05, kSize * 0.65, hex(0xF0306A), 0.9);
    glow(cr, kSize * 0.15, kSize * 0.95, kSize * 0.45, hex(0xFFC23D), 0.7);
    glow(cr, kSize * 0.75, kSize * 0.75, kSize * 0.35, hex(0x8A3DFF), 0.35);
    // Returns to normal compositing before the vignette.
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    vignette(c, 0.35);
}

void galaxy(Canvas& c) {
    paintLinear(c, 0, 0, 1, 1, {{0, hex(0x070A1E)}, {1, hex(0x161C45)}});
    addNebula(c, hex(0xFF9AD5), hex(0x5B4BC4), 34);
    Random random(34);
    starField(c, random, 900, 3.2);
}

void pastelMesh(Canvas& c) {
    const Rgb grid[9] = {hex(0xFFB8D2), hex(0xFFD6A5), hex(0xFDFFB6), hex(0xBDB2FF), hex(0xFFC6FF),
                         hex(0xCAFFBF), hex(0x9BF6FF), hex(0xA0C4FF), hex(0xFFADAD)};
    paintMesh(c, grid);
}

void ocean(Canvas& c) {
    // The sky gradient stops at 0.6 of the height, which is where the sea rectangle begins.
    constexpr double kHorizon = kSize * 0.6;
    paintLinear(c, 0, 0, 0, 0.6, {{0, hex(0x6FA8DC)}, {0.7, hex(0xBFD9EE)}, {1, hex(0xFBE7D2)}});
    cairo_t* cr = c.cr();
    cairo_pattern_t* sea = cairo_pattern_create_linear(0, kHorizon, 0, kSize);
    addStop(sea, 0, hex(0x5E97C4));
    addStop(sea, 1, hex(0x1C4A75));
    cairo_set_source(cr, sea);
    cairo_rectangle(cr, 0, kHorizon, kSize, kSize - kHorizon);
    cairo_fill(cr);
    cairo_pattern_destroy(sea);
    // Centred on the horizon, so half the glow lights the lower sky and half lights the sea.
    glow(cr, kSize * 0.5, kHorizon, kSize * 0.35, hex(0xFFF1D6), 0.75);
    Random random(36);
    shimmer(c, random, kSize * 0.5, kHorizon + 4, hex(0xFFF4DD));
}

void coolBokeh(Canvas& c) {
    paintLinear(c, 0, 0, 1, 1, {{0, hex(0x0B1F3A)}, {1, hex(0x1B0F3D)}});
    Random random(37);
    bokeh(c, random, 50, 40, 160, {hex(0x4FD1FF), hex(0x5B7CFF), hex(0xB07CFF), hex(0x7FFFE0)}, 0.3);
    bokeh(c, random, 100, 8, 34, {hex(0x9AE6FF), hex(0xD0B8FF), hex(0xFFFFFF)}, 0.45);
}

void wash(Canvas& c) {
    const Rgb pigments[3] = {hex(0x7FD3C8), hex(0xB9A3E8), hex(0xFFB49A)};
    paintWatercolor(c, hex(0xFFFCF7), pigments, 47);
}

void goldenRays(Canvas& c) {
    paintLinear(c, 0, 0, 1, 1, {{0, hex(0xFFE9B5)}, {0.55, hex(0xF6A96B)}, {1, hex(0xB4537A)}});
    // The beams go on a separate canvas so the blur softens only them, not the gradient
    // underneath.
    Canvas rays(kSize, kSize);
    cairo_t* cr = rays.cr();
    Random random(39);
    // A fan of beams from the top left corner, softened so that they read as light.
    for (double a = 0.05; a < M_PI / 2; a += random.range(0.05, 0.12)) {
        double width = random.range(0.01, 0.035);
        cairo_move_to(cr, 0, 0);
        // The wedge points lie 1.6 kSize from the corner, beyond the diagonal of about 1.41 kSize,
        // so every beam reaches the canvas edge.
        cairo_line_to(cr, std::cos(a - width) * kSize * 1.6, std::sin(a - width) * kSize * 1.6);
        cairo_line_to(cr, std::cos(a + width) * kSize * 1.6, std::sin(a + width) * kSize * 1.6);
        cairo_close_path(cr);
        cairo_set_source_rgba(cr, 1, 0.97, 0.85, random.range(0.12, 0.3));
        cairo_fill(cr);
    }
    blurSurface(rays.surface(), 10);
    cairo_t* out = c.cr();
    cairo_set_source_surface(out, rays.surface(), 0, 0);
    // The mask fades the beams from full at the top left to nothing at 1.4 kSize (1512 pixels),
    // just short of the far corner at about 1527.
    cairo_pattern_t* fade = cairo_pattern_create_radial(0, 0, 0, 0, 0, kSize * 1.4);
    cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 0);
    cairo_mask(out, fade);
    cairo_pattern_destroy(fade);
    glow(out, 0, 0, kSize * 0.6, hex(0xFFFBE8), 0.9);
}

void duskMountains(Canvas& c) {
    paintLinear(c, 0, 0, 0, 0.75, {{0, hex(0x5E5A9E)}, {0.55, hex(0xC98FB5)}, {1, hex(0xF9C9A4)}});
    glow(c.cr(), kSize * 0.3, kSize * 0.5, kSize * 0.35, hex(0xFFE6C0), 0.65);
    cairo_arc(c.cr(), kSize * 0.3, kSize * 0.5, kSize * 0.05, 0, 2 * M_PI);
    setSource(c.cr(), hex(0xFFF3DE));
    cairo_fill(c.cr());
    const Rgb layers[] = {hex(0xC59AC0), hex(0x9B7BAE), hex(0x735E98), hex(0x4C4079), hex(0x2C2552)};
    // Ridges go from palest to darkest, each painted over the one before, so the darker ones read
    // as nearer.
    for (int i = 0; i < 5; ++i)
        ridge(c, 0.6 + i * 0.09, 0.16 - i * 0.015, 2.5 + i * 0.8, layers[i], 40 + i);
}

void aurora(Canvas& c) {
    paintLinear(c, 0, 0, 0, 1, {{0, hex(0x030A16)}, {1, hex(0x0C2A3A)}});
    Random random(41);
    starField(c, random, 500, 2.2);
    Noise noise(41);
    // The flush puts Cairo's pending drawing into the buffer before the bytes are touched; the
    // mark_dirty after the loop tells Cairo the bytes changed.
    cairo_surface_flush(c.surface());
    unsigned char* data = cairo_image_surface_get_data(c.surface());
    int stride = cairo_image_surface_get_stride(c.surface());
    // Curtains of light: a wavy band that glows upward in fine vertical rays.
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            double u = x / double(kSize);
            // The band's centre line for each column: 0.42 of the height, moved by a sine wave and
            // by noise.
            double centre =
                kSize * (0.42 + 0.1 * std::sin(u * 5.5 + 1) + 0.08 * (noise.fbm(u * 3, 0.2, 3) - 0.5));
            double d = (centre - y) / kSize;
            // d is positive above the centre line. Above it, light decays slowly: at 0.09 (about
            // 97 pixels up) it is e^-1, about 0.37. Below it, light drops as a narrow Gaussian and
            // reaches e^-1 only 0.025 (about 27 pixels) down, giving a sharp lower hem.
            double curtain = d > 0 ? std::exp(-d / 0.09) : std::exp(-std::pow(d / 0.025, 2));
            // Noise sampled at x/7 but y/300 changes quickly across and slowly down, which draws
            // the vertical rays.
            double rays = 0.55 + 0.45 * noise.value(x / 7.0, y / 300.0);
            double k = curtain * rays * (0.6 + 0.4 * noise.fbm(u * 4, 1.5, 3));
            // Green at the band turns to violet higher up and is fully violet 0.35 of the height
            // above it.
            Rgb light = mix(hex(0x46F2A4), hex(0x9B6BFF), std::clamp(d / 0.35, 0.0, 1.0));
            unsigned char* p = data + y * stride + x * 4;
            // Cairo's ARGB32 pixels are native-endian words, so on little-endian hosts bytes 2, 1
            // and 0 hold red, green and blue. Each channel is raised by the light and capped at
            // 255.
            p[2] = static_cast<unsigned char>(std::min(255.0, p[2] + light.r * k * 230));
            p[1] = static_cast<unsigned char>(std::min(255.0, p[1] + light.g * k * 230));
            p[0] = static_cast<unsigned char>(std::min(255.0, p[0] + light.b * k * 230));
        }
    }
    cairo_surface_mark_dirty(c.surface());
    // The ridge and pines are painted after the pixel pass so they cover the light.
    ridge(c, 0.93, 0.12, 2.5, hex(0x03080F), 42);
    // A separate generator places the trees independently of the stars drawn earlier.
    Random forest(42);
    for (int i = 0; i < 70; ++i) {
        double x = forest.range(0, kSize);
        pineTree(c.cr(), x, kSize * forest.range(0.9, 1.02), kSize * forest.range(0.06, 0.16), hex(0x03080F));
    }
}

void cottonCandy(Canvas& c) {
    paintLinear(c, 0, 0, 1, 1, {{0, hex(0xFFB8D9)}, {1, hex(0xAFDBFF)}});
    addClouds(c, {hex(0xFFF6FB), hex(0xE9A9CF), 0.6, 0.0, 1.1, 0.6}, 43);
}

void prism(Canvas& c) {
    paintLinear(c, 0, 0, 1, 1, {{0, hex(0xFFF9F2)}, {1, hex(0xF3ECF8)}});
    cairo_t* cr = c.cr();
    for (auto [offset, strength] : {std::pair{0.35, 0.75}, std::pair{0.72, 0.45}}) {
        // A rainbow running along a diagonal band, faded out across it.
        cairo_pattern_t* rainbow = cairo_pattern_create_linear(0, kSize, kSize, 0);
        const uint32_t colors[] = {0xFF5E7E, 0xFFA24C, 0xFFE45C, 0x6EE08A, 0x5CB8FF, 0xA57CFF};
        for (int i = 0; i < 6; ++i)
            addStop(rainbow, i / 5.0, hex(colors[i]));
        double across = offset * kSize * 2;
        // The mask's alpha peaks at strength on the point (offset kSize, offset kSize) and fades
        // to zero over about 283 pixels either way along the other diagonal. Offset 0.35 centres
        // the first band at (378, 378).
        cairo_pattern_t* band = cairo_pattern_create_linear(across / 2 - 200, across / 2 - 200,
                                                            across / 2 + 200, across / 2 + 200);
        cairo_pattern_add_color_stop_rgba(band, 0, 0, 0, 0, 0);
        cairo_pattern_add_color_stop_rgba(band, 0.5, 0, 0, 0, strength);
        cairo_pattern_add_color_stop_rgba(band, 1, 0, 0, 0, 0);
        cairo_set_source(cr, rainbow);
        cairo_mask(cr, band);
        cairo_pattern_destroy(band);
        cairo_pattern_destroy(rainbow);
    }
    glow(cr, kSize * 0.2, kSize * 0.2, kSize * 0.3, hex(0xFFFFFF), 0.8);
}

void daySky(Canvas& c) {
    paintLinear(c, 0, 0, 0, 1, {{0, hex(0x3F86D6)}, {0.7, hex(0x9CCBF2)}, {1, hex(0xD6ECFA)}});
    addClouds(c, {hex(0xFFFFFF), hex(0xA9BED4), 0.62, 0.05, 1.0, 1.0}, 44);
}

// The order sets the file numbers: sunsetSky becomes blendBG1.png and daySky becomes
// blendBG14.png.
constexpr blend::Painter kPictures[] = {sunsetSky, warmBokeh,   lightLeak, galaxy,     pastelMesh,
                                        ocean,     coolBokeh,   wash,      goldenRays, duskMountains,
                                        aurora,    cottonCandy, prism,     daySky};

static_assert(std::size(kPictures) == 14);

} // namespace

AssetList blendBackgroundAssets() {
    // Grain strength 2.5, with grain seeds 100 to 113, one per picture.
    return blend::familyAssets("blendBG", kPictures, 2.5, 100);
}
