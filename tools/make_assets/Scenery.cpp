/*
 * Draws the landscape pieces with cairo paths. ridge builds a filled silhouette from two fractal
 * noise samples taken along the canvas width. The trees and the gull are curves and polygons
 * placed around a ground or body point. shimmer strokes many short horizontal dashes.
 * branchingTree and bird paint with whatever source the caller has set, while the others set their
 * own colour. branchingTree and shimmer leave line cap and width changed on the context. The
 * pieces that take a Random by reference advance one shared sequence, so the order of calls
 * changes the picture.
 */
#include "tools/make_assets/Scenery.h"

#include "tools/make_assets/Noise.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

void ridge(Canvas& canvas, double base, double amplitude, double roughness, Rgb color, uint32_t seed) {
    Noise noise(seed);
    cairo_t* cr = canvas.cr();
    double w = canvas.width(), h = canvas.height();
    // Starting at the bottom-left corner and closing at the bottom-right makes the fill cover
    // everything under the line.
    cairo_move_to(cr, 0, h);
    for (int x = 0; x <= canvas.width(); x += 4) {
        // Broad slopes plus sharp folded detail for the peaks.
        double broad = std::clamp(0.5 + 2.2 * (noise.fbm(x / w * roughness, 0.5, 3, 0.45) - 0.5), 0.0, 1.0);
        // 1 - |v - 0.5| * 2 peaks sharply where the noise crosses 0.5, which gives creased peaks.
        // For example, v = 0.5 gives 1 and v = 0.3 gives 0.6.
        double folded = 1 - std::abs(noise.fbm(x / w * roughness * 3, 7.5, 4, 0.5) - 0.5) * 2;
        cairo_line_to(cr, x, h * (base - amplitude * (0.75 * broad + 0.25 * folded)));
    }
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    setSource(cr, color);
    cairo_fill(cr);
}

// The trunk is 5% of the height wide and 15% tall. All bough tiers are added to one path and
// filled once, so overlapping tiers are not painted twice if the colour is translucent.
void pineTree(cairo_t* cr, double x, double ground, double height, Rgb color) {
    setSource(cr, color);
    cairo_rectangle(cr, x - height * 0.025, ground - height * 0.15, height * 0.05, height * 0.15);
    cairo_fill(cr);
    // Tiers of ragged boughs, wider towards the ground.
    constexpr int kTiers = 6;
    for (int i = 0; i < kTiers; ++i) {
        // Each tier starts 13% lower than the last and spans 30% of the height. Tier 0 starts at
        // the treetop, and tier 5 ends 0.05 h above ground, covering the trunk's top. The
        // half-width grows from 0.08 h to 0.305 h.
        double top = ground - height + i * height * 0.13;
        double bottom = top + height * 0.3;
        double half = height * (0.08 + 0.045 * i);
        cairo_move_to(cr, x, top);
        cairo_line_to(cr, x + half, bottom);
        // Notches at 35% of the half-width, 3% above the tier's bottom, make the lower edge
        // ragged.
        cairo_line_to(cr, x + half * 0.35, bottom - height * 0.03);
        cairo_line_to(cr, x, bottom);
        cairo_line_to(cr, x - half * 0.35, bottom - height * 0.03);
        cairo_line_to(cr, x - half, bottom);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
}

void palmTree(cairo_t* cr, double x, double ground, double height, double lean, Rgb color) {
    setSource(cr, color);
    // A lean of 0 stands the trunk upright. Otherwise the crown shifts sideways by sin(lean) *
    // height and lowers by the cosine.
    double topX = x + std::sin(lean) * height, topY = ground - std::cos(lean) * height;
    // Trunk: a tapering curve.
    cairo_move_to(cr, x - height * 0.03, ground);
    cairo_curve_to(cr, x, ground - height * 0.4, topX - height * 0.1, topY + height * 0.3,
                   topX - height * 0.012, topY);
    cairo_line_to(cr, topX + height * 0.012, topY);
    cairo_curve_to(cr, topX - height * 0.07, topY + height * 0.3, x + height * 0.03, ground - height * 0.4,
                   x + height * 0.03, ground);
    cairo_close_path(cr);
    cairo_fill(cr);
    // Fronds: drooping leaf blades around the crown.
    const double angles[] = {-2.9, -2.3, -1.7, -1.25, -0.7, -0.2, 0.35};
    for (double a : angles) {
        double len = height * 0.42;
        // The tip gets an extra 0.35 * len downward, so even upward fronds droop. Example: at a =
        // -1.7 the tip ends about 0.19 len above the crown. The midpoint is lifted 0.12 len to
        // arch each blade.
        double ex = topX + std::cos(a) * len, ey = topY + std::sin(a) * len * 0.55 + len * 0.35;
        double mx = topX + std::cos(a) * len * 0.55, my = topY + std::sin(a) * len * 0.55 - len * 0.12;
        // (nx, ny) is perpendicular to the frond direction, 9% of its length. Pushing the two
        // control points to either side of the midpoint gives the blade its width.
        double nx = -std::sin(a) * len * 0.09, ny = std::cos(a) * len * 0.09;
        cairo_move_to(cr, topX, topY);
        cairo_curve_to(cr, mx + nx, my + ny, ex, ey, ex, ey);
        cairo_curve_to(cr, ex, ey, mx - nx, my - ny + len * 0.1, topX, topY);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
}

// Each call strokes one slightly curved branch and then recurses twice with depth - 1, so depth d
// draws 2^(d+1) - 1 strokes. The line width scales with both length and depth, with a floor of
// 1.2. Example: length 100 at depth 3 gives 100 * 0.11 * 4 / 4 = 11.
void branchingTree(cairo_t* cr, double x, double y, double length, double angle, int depth, Random& random) {
    double ex = x + std::cos(angle) * length, ey = y + std::sin(angle) * length;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, std::max(1.2, length * 0.11 * (depth + 1) / 4.0));
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + std::cos(angle + 0.15) * length * 0.5, y + std::sin(angle + 0.15) * length * 0.5,
                   ex, ey, ex, ey);
    cairo_stroke(cr);
    if (depth == 0) return;
    // One spread is drawn per fork and shared by both children, each of which adds its own ±0.12
    // jitter. The whole left subtree consumes its random values before the right child's angle is
    // drawn.
    double spread = random.range(0.3, 0.55);
    for (double side : {-1.0, 1.0}) {
        double a = angle + side * spread + random.range(-0.12, 0.12);
        branchingTree(cr, ex, ey, length * random.range(0.68, 0.8), a, depth - 1, random);
    }
}

// The upper edge runs from wingtip to body at (x, y), and the lower edge returns through (x, y +
// 0.12 half), which gives each wing a crescent. With flap 0 the tips are level with the body, and
// with flap 1 they rise by 0.2 of the span.
void bird(cairo_t* cr, double x, double y, double span, double flap) {
    double half = span / 2;
    cairo_move_to(cr, x - half, y - flap * half * 0.4);
    cairo_curve_to(cr, x - half * 0.6, y - half * 0.35, x - half * 0.2, y - half * 0.3, x, y);
    cairo_curve_to(cr, x + half * 0.2, y - half * 0.3, x + half * 0.6, y - half * 0.35, x + half,
                   y - flap * half * 0.4);
    cairo_curve_to(cr, x + half * 0.6, y - half * 0.18, x + half * 0.2, y - half * 0.12, x, y + half * 0.12);
    cairo_curve_to(cr, x - half * 0.2, y - half * 0.12, x - half * 0.6, y - half * 0.18, x - half,
                   y - flap * half * 0.4);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void shimmer(Canvas& canvas, Random& random, double x, double horizon, Rgb color) {
    cairo_t* cr = canvas.cr();
    double h = canvas.height();
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 90; ++i) {
        // Raising a uniform value to the power 1.4 biases depth towards 0, which packs dashes near
        // the horizon. Example: 0.5 becomes about 0.38. Deeper dashes sit lower and are wider,
        // thicker and more spread out.
        double depth = std::pow(random.uniform(), 1.4);
        double y = horizon + depth * (h - horizon);
        double spread = 20 + depth * 220;
        double cx = x + random.range(-spread, spread);
        double len = 10 + depth * random.range(20, 90);
        // Opacity falls with horizontal distance from x. Since |cx - x| never exceeds spread, the
        // factor stays at or above 1 - 1/1.2, which is about 0.17.
        setSource(cr, color, random.range(0.25, 0.8) * (1 - std::abs(cx - x) / (spread * 1.2)));
        cairo_set_line_width(cr, 2 + depth * 5);
        cairo_move_to(cr, cx - len / 2, y);
        cairo_line_to(cr, cx + len / 2, y);
        cairo_stroke(cr);
    }
}
