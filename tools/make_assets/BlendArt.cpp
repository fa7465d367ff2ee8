// Blend pictures drawn as art: flowers, geometric shapes, butterflies, hearts, facets, a mandala.

#include "tools/make_assets/BlendArt.h"

#include "tools/make_assets/Geometry.h"
#include "tools/make_assets/Painters.h"
#include "tools/make_assets/Patterns.h"
#include "tools/make_assets/Scenery.h"

#include <cmath>

namespace {

// Side of the square canvas in pixels; every position and size below is a fraction of it.
constexpr double S = 1080;

// Adds one ellipse per petal, each centred 0.55 r out along its own angle and turned to point
// outward, then fills them all at once so overlaps merge; the centre disc of radius 0.26 r is
// filled afterwards, over the petal roots. With 8 petals the angles step by 45 degrees.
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
        // Starts a fresh sub-path so the second spot's arc is not joined to the first by a
        // straight line.
        cairo_new_sub_path(cr);
        cairo_arc(cr, side * 30, -20, 3.5, 0, 2 * M_PI);
    }
    cairo_fill(cr);
    setSource(cr, hex(0x2D2433));
    ellipsePath(cr, 0, 0, 3.5, 20);
    cairo_fill(cr);
    cairo_restore(cr);
}

} // namespace

namespace blend {

void meadow(Canvas& c) {
    paintLinear(c, 0, 0, 0, 1, {{0, hex(0xE8F4F1)}, {0.55, hex(0xF6F1DE)}, {1, hex(0xB9D8A8)}});
    cairo_t* cr = c.cr();
    Random random(52);
    const Rgb petals[] = {hex(0xFFFFFF), hex(0xFF8FA3), hex(0xFFC857), hex(0xB59CF0), hex(0xFF7B54)};
    // Back to front, so nearer (lower, larger) flowers cover the ones behind.
    for (int i = 0; i < 70; ++i) {
        // depth lies in [i/70, (i+1)/70), so it rises with i apart from jitter: i = 0 gives y near
        // 486 and r near 27, while i = 69 gives y near 1026 and r near 81.
        double depth = (i + random.uniform()) / 70.0;
        double x = random.range(0, S), y = S * (0.45 + 0.5 * depth);
        double r = S * (0.025 + 0.05 * depth);
        // The stem curves down to the bottom edge and is drawn before the head, which then covers
        // its top end.
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + r * 0.3, y + S * 0.1, x - r * 0.2, y + S * 0.2, x, S);
        setSource(cr, mix(hex(0x7FB069), hex(0x3F7D3A), depth));
        strokeRound(cr, 2 + 4 * depth);
        // The petal colour index comes from random.below(5) into the five-entry table; every draw
        // here shifts all later flowers.
        flowerHead(cr, x, y, r, petals[random.below(5)], hex(0xF4B63F), 7 + random.below(6));
    }
}

void bauhaus(Canvas& c) {
    paintSolid(c, hex(0xF4EDE1));
    cairo_t* cr = c.cr();
    const Rgb colors[] = {hex(0xE3A33B), hex(0xD2603D), hex(0x23395B), hex(0x3F8E8C), hex(0xEFB7A8)};
    Random random(53);
    constexpr int kCells = 3;
    // Three cells of 360 pixels each way.
    double cell = S / kCells;
    for (int row = 0; row < kCells; ++row) {
        for (int col = 0; col < kCells; ++col) {
            double x = col * cell, y = row * cell;
            int ground = (row * 2 + col) % 5;
            // Cells where row + col is odd get a solid ground colour; the others leave the cream
            // background showing.
            bool filled = (row + col) % 2;
            setSource(cr, colors[ground]);
            cairo_rectangle(cr, x, y, cell, cell);
            if (filled) cairo_fill(cr);
            // Drops the rectangle that stays unfilled in background cells, so it is not filled
            // together with the figure below.
            cairo_new_path(cr);
            cairo_save(cr);
            cairo_rectangle(cr, x, y, cell, cell);
            // Clipping to the cell trims the corner circle to a quarter and keeps each figure
            // inside its square.
            cairo_clip(cr);
            int figure = (row + col * 3 + 2) % 5;
            // Only checked for filled cells, since empty ones show the background. Example: row 1,
            // col 2 has ground (2 + 2) % 5 = 4 and figure (1 + 6 + 2) % 5 = 4, so the figure
            // becomes 0.
            if (filled && figure == ground) figure = (figure + 1) % 5; // never the same as its cell
            setSource(cr, colors[figure]);
            // Drawn for every cell even when the chosen shape ignores it, which keeps the random
            // sequence the same for later cells. Bit 0 picks the right edge and bit 1 the bottom
            // edge, so corner 3 is the cell's bottom right.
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
                // With Cairo's y axis pointing down, the sweep from pi to 2 pi passes through the
                // top, giving the upper half of a disc that sits on the cell's bottom edge.
                cairo_arc(cr, x + cell / 2, y + cell, cell / 2, M_PI, 2 * M_PI);
            }
            cairo_fill(cr);
            cairo_restore(cr);
        }
    }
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
        // Squaring the uniform value favours small hearts: 0.5 gives about 92 pixels and 1 gives
        // about 238.
        double size = S * (0.04 + 0.18 * std::pow(random.uniform(), 2));
        double x = random.range(0, S), y = random.range(0, S), a = random.range(-0.4, 0.4);
        heartPath(cr, x, y, size, a);
        // The gradient runs along the diagonal of the heart's bounding square, lighter at its top
        // left.
        cairo_pattern_t* gloss =
            cairo_pattern_create_linear(x - size / 2, y - size / 2, x + size / 2, y + size / 2);
        addStop(gloss, 0, hex(0xFF7E9E));
        addStop(gloss, 1, hex(0xE0325F));
        cairo_set_source(cr, gloss);
        // About a quarter of the hearts are outlined instead of filled, with a line six percent of
        // their size.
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
    // Grid points are made before any painting. Border points stay on the canvas edge so the
    // triangles cover it fully. Inner points move by at most 0.35 cell (42 pixels), so two
    // neighbours shift relative to each other by at most 0.7 cell and keep their order.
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
    // Bilinear colour: blends the top pair and the bottom pair across x, then blends those two
    // results down y.
    auto colorAt = [](double x, double y) {
        Rgb top = mix(hex(0x36D1DC), hex(0x5B86E5), x / S);
        Rgb bottom = mix(hex(0xFF6A88), hex(0xFFD86F), x / S);
        return mix(top, bottom, y / S);
    };
    auto triangle = [&](Point a, Point b, Point d) {
        double cx = (a.first + b.first + d.first) / 3, cy = (a.second + b.second + d.second) / 3;
        polygonPath(cr, {a, b, d});
        // The colour is taken at the triangle's centroid, then passed to shade with a random
        // amount between -0.08 and 0.08.
        setSource(cr, shade(colorAt(cx, cy), random.range(-0.08, 0.08)));
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr); // closes hairline gaps between neighbours
    };
    // Each cell splits along its top-right to bottom-left diagonal into two triangles that share
    // that edge.
    for (int r = 0; r < kCells; ++r)
        for (int q = 0; q < kCells; ++q) {
            triangle(grid[r][q], grid[r][q + 1], grid[r + 1][q]);
            triangle(grid[r][q + 1], grid[r + 1][q + 1], grid[r + 1][q]);
        }
}

void mandala(Canvas& c) {
    paintRadial(c, 0.5, 0.5, 0.75, {{0, hex(0x24305E)}, {1, hex(0x111733)}});
    cairo_t* cr = c.cr();
    // All later coordinates are relative to the canvas centre.
    cairo_translate(cr, S / 2, S / 2);
    const Rgb rings[] = {hex(0xF6C85F), hex(0x6FB7B7), hex(0xF28C8C),
                         hex(0xF6C85F), hex(0xA48BE0), hex(0x6FB7B7)};
    // Rings go from the outermost inward, so inner rings lie over outer ones. Ring 0 has 8 petals
    // at about 76 pixels out; ring 5 has 28 petals at about 454.
    for (int ring = 5; ring >= 0; --ring) {
        int petals = 8 + ring * 4;
        double radius = S * (0.07 + ring * 0.07);
        for (int i = 0; i < petals; ++i) {
            // Odd rings turn by half a petal step, so their petals sit between those of the even
            // rings.
            double a = i * 2 * M_PI / petals + (ring % 2) * M_PI / petals;
            ellipsePath(cr, std::cos(a) * radius, std::sin(a) * radius, S * 0.045, S * (0.012 + 0.004 * ring),
                        a);
        }
        setSource(cr, rings[ring]);
        cairo_fill(cr);
        // A thin circle at 60% opacity, 0.03 S (about 32 pixels) inside the ring's petal radius.
        cairo_arc(cr, 0, 0, radius - S * 0.03, 0, 2 * M_PI);
        setSource(cr, rings[ring], 0.6);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    cairo_arc(cr, 0, 0, S * 0.04, 0, 2 * M_PI);
    setSource(cr, hex(0xF6C85F));
    cairo_fill(cr);
}

} // namespace blend
