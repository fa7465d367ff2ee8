// blendImage1.png ... blendImage14.png: the second picture of a blend, mixed over the first:
// vector scenes with strong shapes (silhouettes, flowers, geometric art) that stay readable
// when only part of them shows through.

#include "tools/make_assets/Asset.h"
#include "tools/make_assets/Geometry.h"
#include "tools/make_assets/Painters.h"
#include "tools/make_assets/Patterns.h"
#include "tools/make_assets/Pixels.h"
#include "tools/make_assets/Scenery.h"

#include <cmath>
#include <string>

namespace {

constexpr int kSize = 1080;
constexpr double S = kSize;

void tree(Canvas& c) {
    paintLinear(c, 0, 0, 0, 1, {{0, hex(0xFDEBD8)}, {0.7, hex(0xF7C7BE)}, {1, hex(0xE7A3B0)}});
    glow(c.cr(), S * 0.5, S * 0.45, S * 0.5, hex(0xFFF7E6), 0.8);
    cairo_t* cr = c.cr();
    setSource(cr, hex(0x2E2236));
    cairo_arc(cr, S * 0.5, S * 1.55, S * 0.75, 0, 2 * M_PI);
    cairo_fill(cr);
    Random random(51);
    branchingTree(cr, S * 0.5, S * 0.82, S * 0.2, -M_PI / 2, 9, random);
    for (int i = 0; i < 5; ++i)
        bird(cr, S * random.range(0.1, 0.4), S * random.range(0.1, 0.3), S * 0.04, 0.5);
}

void flowerHead(cairo_t* cr, double x, double y, double r, Rgb petal, Rgb centre, int petals) {
    setSource(cr, petal);
    for (int i = 0; i < petals; ++i) {
        double a = i * 2 * M_PI / petals;
        ellipsePath(cr, x + std::cos(a) * r * 0.55, y + std::sin(a) * r * 0.55, r * 0.5, r * 0.22, a);
    }
    cairo_fill(cr);
    setSource(cr, centre);
    cairo_arc(cr, x, y, r * 0.26, 0, 2 * M_PI);
    cairo_fill(cr);
}

void meadow(Canvas& c) {
    paintLinear(c, 0, 0, 0, 1, {{0, hex(0xE8F4F1)}, {0.55, hex(0xF6F1DE)}, {1, hex(0xB9D8A8)}});
    cairo_t* cr = c.cr();
    Random random(52);
    const Rgb petals[] = {hex(0xFFFFFF), hex(0xFF8FA3), hex(0xFFC857), hex(0xB59CF0), hex(0xFF7B54)};
    // Back to front, so nearer (lower, larger) flowers cover the ones behind.
    for (int i = 0; i < 70; ++i) {
        double depth = (i + random.uniform()) / 70.0;
        double x = random.range(0, S), y = S * (0.45 + 0.5 * depth);
        double r = S * (0.025 + 0.05 * depth);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + r * 0.3, y + S * 0.1, x - r * 0.2, y + S * 0.2, x, S);
        setSource(cr, mix(hex(0x7FB069), hex(0x3F7D3A), depth));
        strokeRound(cr, 2 + 4 * depth);
        flowerHead(cr, x, y, r, petals[random.below(5)], hex(0xF4B63F), 7 + random.below(6));
    }
}

void bauhaus(Canvas& c) {
    paintSolid(c, hex(0xF4EDE1));
    cairo_t* cr = c.cr();
    const Rgb colors[] = {hex(0xE3A33B), hex(0xD2603D), hex(0x23395B), hex(0x3F8E8C), hex(0xEFB7A8)};
    Random random(53);
    constexpr int kCells = 3;
    double cell = S / kCells;
    for (int row = 0; row < kCells; ++row) {
        for (int col = 0; col < kCells; ++col) {
            double x = col * cell, y = row * cell;
            int ground = (row * 2 + col) % 5;
            bool filled = (row + col) % 2;
            setSource(cr, colors[ground]);
            cairo_rectangle(cr, x, y, cell, cell);
            if (filled) cairo_fill(cr);
            cairo_new_path(cr);
            cairo_save(cr);
            cairo_rectangle(cr, x, y, cell, cell);
            cairo_clip(cr);
            int figure = (row + col * 3 + 2) % 5;
            if (filled && figure == ground) figure = (figure + 1) % 5; // never the same as its cell
            setSource(cr, colors[figure]);
            int corner = random.below(4);
            double cx = x + (corner % 2) * cell, cy = y + (corner / 2) * cell;
            switch (random.below(3)) {
            case 0: // quarter circle from a corner
                cairo_arc(cr, cx, cy, cell, 0, 2 * M_PI);
                break;
            case 1: // circle
                cairo_arc(cr, x + cell / 2, y + cell / 2, cell * 0.32, 0, 2 * M_PI);
                break;
            default: // half disc on the bottom edge
                cairo_arc(cr, x + cell / 2, y + cell, cell / 2, M_PI, 2 * M_PI);
            }
            cairo_fill(cr);
            cairo_restore(cr);
        }
    }
}

void moonNight(Canvas& c) {
    paintLinear(c, 0, 0, 0, 1, {{0, hex(0x0D1440)}, {1, hex(0x3B3A7A)}});
    Random random(54);
    starField(c, random, 400, 2.4);
    cairo_t* cr = c.cr();
    double mx = S * 0.66, my = S * 0.32, mr = S * 0.16;
    glow(cr, mx, my, mr * 3, hex(0xBFD4FF), 0.35);
    cairo_pattern_t* moon = cairo_pattern_create_radial(mx - mr * 0.3, my - mr * 0.3, 0, mx, my, mr);
    addStop(moon, 0, hex(0xFFFDF2));
    addStop(moon, 1, hex(0xE9E2C8));
    cairo_set_source(cr, moon);
    cairo_arc(cr, mx, my, mr, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(moon);
    for (int i = 0; i < 7; ++i) {
        double a = random.range(0, 2 * M_PI), d = random.range(0, mr * 0.7);
        setSource(cr, hex(0xCFC6A8), 0.3);
        cairo_arc(cr, mx + std::cos(a) * d, my + std::sin(a) * d, random.range(mr * 0.06, mr * 0.16), 0,
                  2 * M_PI);
        cairo_fill(cr);
    }
    ridge(c, 0.82, 0.14, 2.0, hex(0x2A2760), 54);
    ridge(c, 0.93, 0.1, 3.0, hex(0x17153D), 55);
}

void lake(Canvas& c) {
    constexpr double kShore = 0.62;
    paintLinear(c, 0, 0, 0, kShore, {{0, hex(0x8EC5E8)}, {1, hex(0xEAF4F7)}});
    ridge(c, 0.5, 0.3, 1.6, hex(0xA9B8D0), 56);
    ridge(c, 0.58, 0.18, 2.4, hex(0x6F86A8), 57);
    Random random(58);
    for (int i = 0; i < 30; ++i)
        pineTree(c.cr(), random.range(0, S), S * kShore + 2, S * random.range(0.08, 0.15), hex(0x2F4A4A));
    // The water mirrors the land, a little darker and bluer.
    cairo_t* cr = c.cr();
    cairo_surface_flush(c.surface());
    cairo_surface_t* land =
        cairo_surface_create_similar_image(c.surface(), CAIRO_FORMAT_ARGB32, kSize, kSize);
    cairo_t* copy = cairo_create(land);
    cairo_set_source_surface(copy, c.surface(), 0, 0);
    cairo_paint(copy);
    cairo_destroy(copy);
    cairo_save(cr);
    cairo_rectangle(cr, 0, S * kShore, S, S * (1 - kShore));
    cairo_clip(cr);
    cairo_translate(cr, 0, 2 * S * kShore);
    cairo_scale(cr, 1, -1);
    cairo_set_source_surface(cr, land, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(land);
    cairo_rectangle(cr, 0, S * kShore, S, S * (1 - kShore));
    cairo_pattern_t* water = cairo_pattern_create_linear(0, S * kShore, 0, S);
    addStop(water, 0, hex(0x3E6E96), 0.35);
    addStop(water, 1, hex(0x1E3F5E), 0.75);
    cairo_set_source(cr, water);
    cairo_fill(cr);
    cairo_pattern_destroy(water);
    shimmer(c, random, S * 0.5, S * kShore + 10, hex(0xFFFFFF));
}

void palmBeach(Canvas& c) {
    paintLinear(c, 0, 0, 0, 0.7, {{0, hex(0x4B2C6F)}, {0.5, hex(0xE2577A)}, {1, hex(0xFFB36B)}});
    cairo_t* cr = c.cr();
    // A striped setting sun.
    cairo_save(cr);
    cairo_arc(cr, S * 0.5, S * 0.58, S * 0.24, 0, 2 * M_PI);
    cairo_clip(cr);
    paintLinear(c, 0, 0.34, 0, 0.7, {{0, hex(0xFFE57A)}, {1, hex(0xFF7B6B)}});
    for (int i = 0; i < 6; ++i) {
        double y = S * (0.52 + i * 0.028);
        cairo_rectangle(cr, 0, y, S, 3 + i * 2.5);
    }
    setSource(cr, hex(0xE2577A));
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_rectangle(cr, 0, S * 0.7, S, S * 0.3);
    setSource(cr, hex(0x35204F));
    cairo_fill(cr);
    Random random(59);
    shimmer(c, random, S * 0.5, S * 0.7 + 6, hex(0xFFB36B));
    palmTree(cr, S * 0.12, S * 1.02, S * 0.78, 0.22, hex(0x1A0F26));
    palmTree(cr, S * 0.26, S * 1.02, S * 0.55, 0.08, hex(0x1A0F26));
    palmTree(cr, S * 0.9, S * 1.02, S * 0.62, -0.28, hex(0x1A0F26));
}

void skyline(Canvas& c) {
    paintLinear(c, 0, 0, 0, 1,
                {{0, hex(0x1B2350)}, {0.55, hex(0x7A4E8C)}, {0.85, hex(0xF08A6A)}, {1, hex(0xFFC27A)}});
    cairo_t* cr = c.cr();
    Random random(60);
    const Rgb layers[] = {hex(0x4A3468), hex(0x1E1733)};
    for (int layer = 0; layer < 2; ++layer) {
        for (double x = -20; x < S;) {
            double w = random.range(50, 130), h = S * random.range(0.18, 0.5) * (layer ? 0.85 : 1.1);
            double top = S - h;
            setSource(cr, layers[layer]);
            cairo_rectangle(cr, x, top, w, h);
            if (random.uniform() < 0.3) cairo_rectangle(cr, x + w * 0.4, top - 40, 6, 40); // antenna
            cairo_fill(cr);
            if (layer == 1) {
                for (double wy = top + 16; wy < S - 20; wy += 26)
                    for (double wx = x + 10; wx < x + w - 14; wx += 18)
                        if (random.uniform() < 0.35) {
                            setSource(cr, hex(0xFFD98A), random.range(0.5, 0.95));
                            cairo_rectangle(cr, wx, wy, 8, 12);
                            cairo_fill(cr);
                        }
            }
            x += w + random.range(-10, 6);
        }
    }
}

void flock(Canvas& c) {
    paintLinear(c, 0, 0, 1, 1, {{0, hex(0xFFE3B3)}, {0.6, hex(0xF7A683)}, {1, hex(0xC86B85)}});
    glow(c.cr(), S * 0.75, S * 0.3, S * 0.45, hex(0xFFF5DC), 0.8);
    cairo_t* cr = c.cr();
    setSource(cr, hex(0x3A2438));
    Random random(61);
    for (int i = 0; i < 38; ++i) {
        double t = random.uniform();
        double x = S * (0.05 + 0.85 * t) + random.range(-60, 60);
        double y = S * (0.75 - 0.5 * t) + random.range(-90, 90);
        bird(cr, x, y, S * (0.03 + 0.05 * random.uniform() * (1 - t * 0.5)), random.range(-0.6, 0.9));
    }
}

void butterflyShape(cairo_t* cr, double x, double y, double size, double angle, Rgb wing, Rgb edge) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_scale(cr, size / 100, size / 100);
    for (int side : {-1, 1}) {
        ellipsePath(cr, side * 22, -12, 24, 18, side * -0.55);
        ellipsePath(cr, side * 16, 16, 15, 12, side * 0.6);
    }
    cairo_pattern_t* fill = cairo_pattern_create_radial(0, 0, 5, 0, 0, 45);
    addStop(fill, 0, wing);
    addStop(fill, 1, edge);
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    cairo_pattern_destroy(fill);
    setSource(cr, hex(0xFFFFFF), 0.8);
    for (int side : {-1, 1}) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, side * 30, -20, 3.5, 0, 2 * M_PI);
    }
    cairo_fill(cr);
    setSource(cr, hex(0x2D2433));
    ellipsePath(cr, 0, 0, 3.5, 20);
    cairo_fill(cr);
    cairo_restore(cr);
}

void butterflies(Canvas& c) {
    paintLinear(c, 0, 0, 1, 1, {{0, hex(0xDDF3EA)}, {1, hex(0xF6F0D8)}});
    Random random(62);
    const Rgb wings[][2] = {{hex(0xFFC15E), hex(0xF26B3A)},
                            {hex(0x8FD3FF), hex(0x3D5FD9)},
                            {hex(0xFFB3D1), hex(0xD94F8C)},
                            {hex(0xC9B6FF), hex(0x6A4FC8)}};
    for (int i = 0; i < 14; ++i) {
        const auto& w = wings[random.below(4)];
        butterflyShape(c.cr(), random.range(0.08, 0.92) * S, random.range(0.08, 0.92) * S,
                       S * random.range(0.1, 0.24), random.range(-0.6, 0.6), w[0], w[1]);
    }
}

void floatingHearts(Canvas& c) {
    paintLinear(c, 0, 0, 0, 1, {{0, hex(0xFFDDE6)}, {1, hex(0xFF9FB8)}});
    cairo_t* cr = c.cr();
    Random random(63);
    for (int i = 0; i < 40; ++i) {
        double size = S * (0.04 + 0.18 * std::pow(random.uniform(), 2));
        double x = random.range(0, S), y = random.range(0, S), a = random.range(-0.4, 0.4);
        heartPath(cr, x, y, size, a);
        cairo_pattern_t* gloss =
            cairo_pattern_create_linear(x - size / 2, y - size / 2, x + size / 2, y + size / 2);
        addStop(gloss, 0, hex(0xFF7E9E));
        addStop(gloss, 1, hex(0xE0325F));
        cairo_set_source(cr, gloss);
        if (random.uniform() < 0.25) {
            cairo_set_line_width(cr, size * 0.06);
            cairo_stroke(cr);
        } else {
            cairo_fill(cr);
        }
        cairo_pattern_destroy(gloss);
    }
}

void lowPoly(Canvas& c) {
    constexpr int kCells = 9;
    double cell = S / kCells;
    Random random(64);
    Point grid[kCells + 1][kCells + 1];
    for (int r = 0; r <= kCells; ++r)
        for (int q = 0; q <= kCells; ++q) {
            bool edge = r == 0 || q == 0 || r == kCells || q == kCells;
            double jitter = edge ? 0 : cell * 0.35;
            grid[r][q] = {q * cell + random.range(-jitter, jitter), r * cell + random.range(-jitter, jitter)};
        }
    // A ground underneath, so that the antialiased seams between triangles stay opaque.
    paintLinear(c, 0, 0, 1, 1, {{0, hex(0x48ABE0)}, {1, hex(0xFFA07A)}});
    cairo_t* cr = c.cr();
    auto colorAt = [](double x, double y) {
        Rgb top = mix(hex(0x36D1DC), hex(0x5B86E5), x / S);
        Rgb bottom = mix(hex(0xFF6A88), hex(0xFFD86F), x / S);
        return mix(top, bottom, y / S);
    };
    auto triangle = [&](Point a, Point b, Point d) {
        double cx = (a.first + b.first + d.first) / 3, cy = (a.second + b.second + d.second) / 3;
        polygonPath(cr, {a, b, d});
        setSource(cr, shade(colorAt(cx, cy), random.range(-0.08, 0.08)));
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr); // closes hairline gaps between neighbours
    };
    for (int r = 0; r < kCells; ++r)
        for (int q = 0; q < kCells; ++q) {
            triangle(grid[r][q], grid[r][q + 1], grid[r + 1][q]);
            triangle(grid[r][q + 1], grid[r + 1][q + 1], grid[r + 1][q]);
        }
}

void frond(cairo_t* cr, double x, double y, double length, double angle, Rgb color) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    // Leaflets on both sides of a midrib, shorter towards the tip.
    setSource(cr, color);
    for (int i = 1; i < 16; ++i) {
        double t = i / 16.0, along = t * length, reach = length * 0.3 * std::sin(M_PI * (0.15 + 0.85 * t));
        for (int side : {-1, 1}) {
            cairo_move_to(cr, along - length * 0.03, 0);
            cairo_curve_to(cr, along + reach * 0.2, side * reach * 0.5, along + reach * 0.5,
                           side * reach * 0.9, along + reach * 0.6, side * reach);
            cairo_curve_to(cr, along + reach * 0.4, side * reach * 0.6, along + reach * 0.2,
                           side * reach * 0.2, along + length * 0.03, 0);
            cairo_close_path(cr);
        }
    }
    cairo_fill(cr);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, length, 0);
    strokeRound(cr, length * 0.012);
    cairo_restore(cr);
}

void tropical(Canvas& c) {
    paintLinear(c, 0, 0, 1, 1, {{0, hex(0xFBF6E9)}, {1, hex(0xF1E4CC)}});
    cairo_t* cr = c.cr();
    Random random(65);
    const Rgb greens[] = {hex(0x1F5E45), hex(0x2E7D5B), hex(0x3E9A6E), hex(0x174A38)};
    const double corners[][3] = {{0, 0, 0.6}, {S, 0, 2.5}, {0, S, -0.6}, {S, S, -2.5}, {S * 0.5, S, -1.57}};
    for (const auto& corner : corners) {
        for (int i = 0; i < 3; ++i) {
            double a = corner[2] + random.range(-0.45, 0.45);
            frond(cr, corner[0], corner[1], S * random.range(0.4, 0.6), a, greens[random.below(4)]);
        }
    }
}

void mandala(Canvas& c) {
    paintRadial(c, 0.5, 0.5, 0.75, {{0, hex(0x24305E)}, {1, hex(0x111733)}});
    cairo_t* cr = c.cr();
    cairo_translate(cr, S / 2, S / 2);
    const Rgb rings[] = {hex(0xF6C85F), hex(0x6FB7B7), hex(0xF28C8C),
                         hex(0xF6C85F), hex(0xA48BE0), hex(0x6FB7B7)};
    for (int ring = 5; ring >= 0; --ring) {
        int petals = 8 + ring * 4;
        double radius = S * (0.07 + ring * 0.07);
        for (int i = 0; i < petals; ++i) {
            double a = i * 2 * M_PI / petals + (ring % 2) * M_PI / petals;
            ellipsePath(cr, std::cos(a) * radius, std::sin(a) * radius, S * 0.045, S * (0.012 + 0.004 * ring),
                        a);
        }
        setSource(cr, rings[ring]);
        cairo_fill(cr);
        cairo_arc(cr, 0, 0, radius - S * 0.03, 0, 2 * M_PI);
        setSource(cr, rings[ring], 0.6);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    cairo_arc(cr, 0, 0, S * 0.04, 0, 2 * M_PI);
    setSource(cr, hex(0xF6C85F));
    cairo_fill(cr);
}

void foggyForest(Canvas& c) {
    paintLinear(c, 0, 0, 0, 1, {{0, hex(0xE9EEF0)}, {1, hex(0xC9D6D8)}});
    Random random(66);
    const Rgb layers[] = {hex(0xB6C6C9), hex(0x8EA5A9), hex(0x647F84), hex(0x3B5459), hex(0x1E3236)};
    for (int layer = 0; layer < 5; ++layer) {
        double ground = S * (0.55 + layer * 0.11);
        for (int i = 0; i < 26 - layer * 3; ++i)
            pineTree(c.cr(), random.range(-20, S + 20), ground + random.range(0, S * 0.05),
                     S * (0.18 + layer * 0.07) * random.range(0.7, 1.1), layers[layer]);
        cairo_rectangle(c.cr(), 0, ground + S * 0.04, S, S);
        setSource(c.cr(), layers[layer]);
        cairo_fill(c.cr());
        // Mist settles between the rows.
        cairo_pattern_t* mist = cairo_pattern_create_linear(0, ground - S * 0.15, 0, ground + S * 0.05);
        addStop(mist, 0, hex(0xE9EEF0), 0);
        addStop(mist, 1, hex(0xE9EEF0), 0.45);
        cairo_set_source(c.cr(), mist);
        cairo_paint(c.cr());
        cairo_pattern_destroy(mist);
    }
}

using Painter = void (*)(Canvas&);

constexpr Painter kPictures[] = {tree,      meadow,   bauhaus, moonNight,   lake,
                                 palmBeach, skyline,  flock,   butterflies, floatingHearts,
                                 lowPoly,   tropical, mandala, foggyForest};

static_assert(std::size(kPictures) == 14);

} // namespace

AssetList blendImageAssets() {
    AssetList assets;
    for (size_t i = 0; i < std::size(kPictures); ++i) {
        assets.push_back({"blendImage" + std::to_string(i + 1) + ".png", [paint = kPictures[i], i] {
                              Canvas canvas(kSize, kSize);
                              paint(canvas);
                              addGrain(canvas, 1.5, 200 + i);
                              return canvas;
                          }});
    }
    return assets;
}
