/*
 * Generates full-canvas textures by computing one colour per pixel from Noise samples through
 * fillPixels. Paper, linen, marble and watercolour overwrite every pixel. addNebula and addClouds
 * instead go through changePixels, which reads each existing pixel and blends the effect over it,
 * so they are meant to run after a base picture is painted. Colours scaled or added here can leave
 * the 0..1 range; fillPixels clamps them when it writes the bytes.
 */
#include "tools/make_assets/Textures.h"

#include "tools/make_assets/Noise.h"
#include "tools/make_assets/Pixels.h"

#include <algorithm>
#include <cmath>

namespace {

// Clamps to 0..1, then applies 3t² - 2t³, which eases in and out. Example: smoothstep(0.51, 0.63,
// 0.57) gives t = 0.5 and a result of 0.5.
double smoothstep(double lo, double hi, double v) {
    double t = std::clamp((v - lo) / (hi - lo), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

Rgb scale(Rgb c, double k) {
    return {c.r * k, c.g * k, c.b * k};
}

// Adds b scaled by k to a with no clamping, so effects can only brighten.
Rgb add(Rgb a, Rgb b, double k) {
    return {a.r + b.r * k, a.g + b.g * k, a.b + b.b * k};
}

// Reads the canvas pixel at (x, y) as a colour, for the effects painted over a picture.
Rgb pixelAt(const unsigned char* data, int stride, int x, int y) {
    // Reads byte 2 as red and byte 0 as blue, the reverse of the byte order, and ignores alpha.
    const unsigned char* p = data + y * stride + x * 4;
    return {p[2] / 255.0, p[1] / 255.0, p[0] / 255.0};
}

template <typename Change> void changePixels(Canvas& canvas, Change change) {
    cairo_surface_flush(canvas.surface());
    const unsigned char* data = cairo_image_surface_get_data(canvas.surface());
    int stride = cairo_image_surface_get_stride(canvas.surface());
    // fillPixels rewrites the pixel just read; every pixel reads only itself.
    fillPixels(canvas, [&](double x, double y) {
        // Pixel centres arrive as x + 0.5, so truncating them gives back the integer pixel index.
        int ix = static_cast<int>(x), iy = static_cast<int>(y);
        return change(x, y, pixelAt(data, stride, ix, iy));
    });
}

} // namespace

void paintPaper(Canvas& canvas, Rgb base, double strength, uint32_t seed) {
    Noise noise(seed);
    fillPixels(canvas, [&](double x, double y) {
        // Mixes three scales of variation: blotches about 220 pixels across, pulp about 14 and
        // specks about 1.4. Example: if each term reached +0.5 at strength 0.1, the colour would
        // scale by 1 + 0.1 * 0.625.
        double blotch = noise.fbm(x / 220, y / 220, 4) - 0.5;
        double pulp = noise.fbm(x / 14, y / 14, 3) - 0.5;
        double speck = noise.value(x / 1.4, y / 1.4) - 0.5;
        return scale(base, 1 + strength * (0.6 * blotch + 0.35 * pulp + 0.3 * speck));
    });
}

void paintLinen(Canvas& canvas, Rgb base, uint32_t seed) {
    Noise noise(seed);
    fillPixels(canvas, [&](double x, double y) {
        // Threads both ways, each varying in thickness along its length.
        double warp = noise.value(x / 2.2, y / 60) - 0.5;
        double weft = noise.value(x / 60, y / 2.2) - 0.5;
        double slub = noise.fbm(x / 200, y / 200, 3) - 0.5;
        return scale(base, 1 + 0.09 * warp + 0.09 * weft + 0.05 * slub);
    });
}

void paintMarble(Canvas& canvas, Rgb base, Rgb vein, uint32_t seed) {
    Noise noise(seed);
    fillPixels(canvas, [&](double x, double y) {
        double turbulence = noise.fbm(x / 420, y / 420, 5, 0.5);
        // 1 - |sin| peaks where its argument crosses a multiple of π, which draws diagonal bands
        // that turbulence bends. Raising that to the 40th power narrows each peak to a sharp vein,
        // while the 6th power adds a faint halo.
        double main = 1 - std::abs(std::sin((x * 0.5 + y) / 170 + turbulence * 3.2));
        double thin = 1 - std::abs(std::sin((x - y * 0.3) / 110 + turbulence * 4.5));
        double veins = std::pow(main, 40) * 0.7 + std::pow(main, 6) * 0.12 + std::pow(thin, 60) * 0.35;
        double cloud = (noise.fbm(x / 500, y / 500, 3) - 0.5) * 0.05;
        return mix(scale(base, 1 + cloud), vein, std::min(1.0, veins));
    });
}

void paintWatercolor(Canvas& canvas, Rgb paper, const Rgb (&pigments)[3], uint32_t seed) {
    Noise noise(seed);
    fillPixels(canvas, [&](double x, double y) {
        Rgb c = paper;
        for (int i = 0; i < 3; ++i) {
            // Each pigment reads the noise at a different offset, so the three washes fall in
            // different places.
            double field = noise.fbm(x / 640 + i * 7.1, y / 640 - i * 3.3, 4, 0.5);
            double wash = smoothstep(0.51, 0.63, field);
            // Pigment gathers at the edge of a wash as the water dries.
            double edge = smoothstep(0.49, 0.53, field) * (1 - smoothstep(0.53, 0.59, field));
            double depth = std::clamp(wash * 0.55 + edge * 0.25, 0.0, 1.0);
            // Each channel is multiplied by a factor that blends between 1 and the pigment. Washes
            // therefore only darken, and overlapping ones stack like glazes.
            c = {c.r * (1 - depth + depth * pigments[i].r), c.g * (1 - depth + depth * pigments[i].g),
                 c.b * (1 - depth + depth * pigments[i].b)};
        }
        double grain = noise.value(x / 1.5, y / 1.5) - 0.5;
        return scale(c, 1 + 0.03 * grain);
    });
}

void addNebula(Canvas& canvas, Rgb inner, Rgb outer, uint32_t seed) {
    Noise noise(seed);
    double w = canvas.width();
    changePixels(canvas, [&](double x, double y, Rgb c) {
        double gas = noise.fbm(x / w * 3, y / w * 3, 6, 0.55);
        // A Gaussian band along the line y = 0.7x + 0.15w. It is 1 on the line and falls to e^-1,
        // about 0.37, at a vertical distance of 0.28w.
        double band = std::exp(-std::pow((y - x * 0.7 - w * 0.15) / (w * 0.28), 2));
        double density = smoothstep(0.35, 0.8, gas) * band;
        double core = smoothstep(0.55, 0.85, gas) * band;
        return add(add(c, outer, density * 0.55), inner, core * 0.5);
    });
}

void addClouds(Canvas& canvas, const CloudLayer& layer, uint32_t seed) {
    Noise noise(seed);
    double w = canvas.width(), h = canvas.height();
    changePixels(canvas, [&](double x, double y, Rgb c) {
        double v = y / h;
        // Fades in over ±0.1 around layer.top and out over ±0.1 around layer.bottom, both as
        // fractions of the height.
        double band = smoothstep(layer.top - 0.1, layer.top + 0.1, v) *
                      (1 - smoothstep(layer.bottom - 0.1, layer.bottom + 0.1, v));
        // Clouds flatten towards the horizon: squash the noise vertically further down.
        double squash = 1 + layer.flatten * v;
        double density = noise.fbm(x / w * 3, y / w * 3 * squash, 6, 0.5);
        // Noise above 1 - cover starts to show as cloud and is full 0.25 later. Example: cover 0.4
        // ramps from 0.6 to 0.85.
        double amount = smoothstep(1 - layer.cover, 1 - layer.cover + 0.25, density) * band;
        // Lit from above: brighter where the cloud thins out just above this point.
        double above = noise.fbm(x / w * 3, (y - 25) / w * 3 * squash, 6, 0.5);
        double lit = smoothstep(0.0, 0.15, above - density + 0.07);
        // Capped at 0.92, so even the densest cloud lets a little of the picture through.
        return mix(c, mix(layer.shadow, layer.light, lit), amount * 0.92);
    });
}
