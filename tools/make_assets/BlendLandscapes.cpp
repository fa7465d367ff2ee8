// Blend pictures drawn as landscapes and silhouettes.

#include "tools/make_assets/BlendLandscapes.h"

#include "tools/make_assets/Geometry.h"
#include "tools/make_assets/Painters.h"
#include "tools/make_assets/Patterns.h"
#include "tools/make_assets/Scenery.h"

#include <cmath>

namespace {

// Side of the square canvas in pixels; positions below are fractions of it.
constexpr double S = 1080;

// Draws along the local x axis after rotating by angle, so the frond points in that direction from
// (x, y).
void frond(cairo_t* cr, double x, double y, double length, double angle, Rgb color) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    // Leaflets on both sides of a midrib, shorter towards the tip.
    setSource(cr, color);
    for (int i = 1; i < 16; ++i) {
        // Reach follows a sine over the length. At i = 1 it is about 0.18 length, near i = 7 it
        // peaks at 0.3, and at i = 15 it falls to about 0.05, so leaflets are also short near the
        // base.
        double t = i / 16.0, along = t * length, reach = length * 0.3 * std::sin(M_PI * (0.15 + 0.85 * t));
        for (int side : {-1, 1}) {
            // Each leaflet is a closed two-curve shape running from just behind its base point out
            // to its tip at (along + 0.6 reach, side reach); all of them are filled together.
            cairo_move_to(cr, along - length * 0.03, 0);
            cairo_curve_to(cr, along + reach * 0.2, side * reach * 0.5, along + reach * 0.5,
                           side * reach * 0.9, along + reach * 0.6, side * reach);
            cairo_curve_to(cr, along + reach * 0.4, side * reach * 0.6, along + reach * 0.2,
                           side * reach * 0.2, along + length * 0.03, 0);
            cairo_close_path(cr);
        }
    }
    cairo_fill(cr);
    // The midrib is stroked last, over the leaflet bases.
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, length, 0);
    strokeRound(cr, length * 0.012);
    cairo_restore(cr);
}

} // namespace

namespace blend {

void tree(Canvas& c) {
    paintLinear(c, 0, 0, 0, 1, {{0, hex(0xFDEBD8)}, {0.7, hex(0xF7C7BE)}, {1, hex(0xE7A3B0)}});
    glow(c.cr(), S * 0.5, S * 0.45, S * 0.5, hex(0xFFF7E6), 0.8);
    cairo_t* cr = c.cr();
    setSource(cr, hex(0x2E2236));
    // A disc centred far below the canvas shows only its top as a hill. The hill crests at 0.8 S
    // (864 pixels), just above the y of 0.82 S passed to branchingTree.
    cairo_arc(cr, S * 0.5, S * 1.55, S * 0.75, 0, 2 * M_PI);
    cairo_fill(cr);
    Random random(51);
    branchingTree(cr, S * 0.5, S * 0.82, S * 0.2, -M_PI / 2, 9, random);
    // The birds use the generator after the tree, so any change to the tree's draws moves them.
    for (int i = 0; i < 5; ++i)
        bird(cr, S * random.range(0.1, 0.4), S * random.range(0.1, 0.3), S * 0.04, 0.5);
}

void moonNight(Canvas& c) {
    paintLinear(c, 0, 0, 0, 1, {{0, hex(0x0D1440)}, {1, hex(0x3B3A7A)}});
    Random random(54);
    starField(c, random, 400, 2.4);
    cairo_t* cr = c.cr();
    double mx = S * 0.66, my = S * 0.32, mr = S * 0.16;
    glow(cr, mx, my, mr * 3, hex(0xBFD4FF), 0.35);
    // The gradient's inner circle is offset up and to the left, which puts the moon's highlight
    // there.
    cairo_pattern_t* moon = cairo_pattern_create_radial(mx - mr * 0.3, my - mr * 0.3, 0, mx, my, mr);
    addStop(moon, 0, hex(0xFFFDF2));
    addStop(moon, 1, hex(0xE9E2C8));
    cairo_set_source(cr, moon);
    cairo_arc(cr, mx, my, mr, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(moon);
    // Craters stay inside the moon: their centres lie at most 0.7 mr out and their radii are at
    // most 0.16 mr, so the furthest edge reaches 0.86 mr.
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
    // Flush, then copy the whole canvas into land, so the mirrored paint reads from a snapshot
    // rather than from the surface it draws onto.
    cairo_surface_flush(c.surface());
    cairo_surface_t* land =
        cairo_surface_create_similar_image(c.surface(), CAIRO_FORMAT_ARGB32, c.width(), c.height());
    cairo_t* copy = cairo_create(land);
    cairo_set_source_surface(copy, c.surface(), 0, 0);
    cairo_paint(copy);
    cairo_destroy(copy);
    cairo_save(cr);
    cairo_rectangle(cr, 0, S * kShore, S, S * (1 - kShore));
    cairo_clip(cr);
    // Translating and then flipping maps y to 2 S kShore - y. The shoreline (about 670 pixels)
    // maps to itself, and a point 100 pixels above it lands 100 pixels below. The clip keeps only
    // the part below the shore.
    cairo_translate(cr, 0, 2 * S * kShore);
    cairo_scale(cr, 1, -1);
    cairo_set_source_surface(cr, land, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(land);
    cairo_rectangle(cr, 0, S * kShore, S, S * (1 - kShore));
    cairo_pattern_t* water = cairo_pattern_create_linear(0, S * kShore, 0, S);
    // A translucent blue wash, from 35% opacity at the shore to 75% at the bottom, darkens the
    // reflection more with depth.
    addStop(water, 0, hex(0x3E6E96), 0.35);
    addStop(water, 1, hex(0x1E3F5E), 0.75);
    cairo_set_source(cr, water);
    cairo_fill(cr);
    cairo_pattern_destroy(water);
    // Shimmer continues the generator used for the trees.
    shimmer(c, random, S * 0.5, S * kShore + 10, hex(0xFFFFFF));
}

void palmBeach(Canvas& c) {
    paintLinear(c, 0, 0, 0, 0.7, {{0, hex(0x4B2C6F)}, {0.5, hex(0xE2577A)}, {1, hex(0xFFB36B)}});
    cairo_t* cr = c.cr();
    // A striped setting sun.
    cairo_save(cr);
    // The sun disc spans 0.34 S to 0.82 S; the gradient runs from its top to the horizon at 0.7 S.
    cairo_arc(cr, S * 0.5, S * 0.58, S * 0.24, 0, 2 * M_PI);
    cairo_clip(cr);
    paintLinear(c, 0, 0.34, 0, 0.7, {{0, hex(0xFFE57A)}, {1, hex(0xFF7B6B)}});
    // Six stripes start at 0.52 S and go down 0.028 S apart, growing from 3 to 15.5 pixels thick.
    // Filled with the sky's pink, they read as gaps in the sun.
    for (int i = 0; i < 6; ++i) {
        double y = S * (0.52 + i * 0.028);
        cairo_rectangle(cr, 0, y, S, 3 + i * 2.5);
    }
    setSource(cr, hex(0xE2577A));
    cairo_fill(cr);
    cairo_restore(cr);
    // The dark sea covers the part of the sun disc below the horizon.
    cairo_rectangle(cr, 0, S * 0.7, S, S * 0.3);
    setSource(cr, hex(0x35204F));
    cairo_fill(cr);
    Random random(59);
    shimmer(c, random, S * 0.5, S * 0.7 + 6, hex(0xFFB36B));
    // The trunk bases at 1.02 S lie below the bottom edge.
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
    // The back layer comes first, with taller buildings (factor 1.1). The darker front layer
    // follows at 0.85, with lit windows.
    for (int layer = 0; layer < 2; ++layer) {
        // Starting at -20 lets the first building run past the left edge. Each step advances by
        // the width plus -10 to 6 pixels, so neighbours overlap by up to 10 pixels or leave gaps
        // of up to 6.
        for (double x = -20; x < S;) {
            double w = random.range(50, 130), h = S * random.range(0.18, 0.5) * (layer ? 0.85 : 1.1);
            double top = S - h;
            setSource(cr, layers[layer]);
            cairo_rectangle(cr, x, top, w, h);
            // The antenna rectangle joins the building's path and shares its fill.
            if (random.uniform() < 0.3) cairo_rectangle(cr, x + w * 0.4, top - 40, 6, 40); // antenna
            cairo_fill(cr);
            if (layer == 1) {
                // Window slots sit every 26 pixels down and 18 across, and about 35% are lit.
                // These draws happen only in the front layer.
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
        // t places each bird along a diagonal from near the bottom left (0.05 S, 0.75 S) toward
        // the top right (0.9 S, 0.25 S), scattered by up to 60 pixels across and 90 pixels down.
        double t = random.uniform();
        double x = S * (0.05 + 0.85 * t) + random.range(-60, 60);
        double y = S * (0.75 - 0.5 * t) + random.range(-90, 90);
        // Size shrinks with t: at most 0.08 S near the start and at most 0.055 S at the far end.
        bird(cr, x, y, S * (0.03 + 0.05 * random.uniform() * (1 - t * 0.5)), random.range(-0.6, 0.9));
    }
}

void tropical(Canvas& c) {
    paintLinear(c, 0, 0, 1, 1, {{0, hex(0xFBF6E9)}, {1, hex(0xF1E4CC)}});
    cairo_t* cr = c.cr();
    Random random(65);
    const Rgb greens[] = {hex(0x1F5E45), hex(0x2E7D5B), hex(0x3E9A6E), hex(0x174A38)};
    // Each row holds an anchor x, y and a base angle in radians pointing into the canvas. The
    // anchors are the four corners plus the bottom middle, where -1.57 points straight up.
    const double corners[][3] = {{0, 0, 0.6}, {S, 0, 2.5}, {0, S, -0.6}, {S, S, -2.5}, {S * 0.5, S, -1.57}};
    for (const auto& corner : corners) {
        // Three fronds per anchor, each turned up to 0.45 radians from the base angle.
        for (int i = 0; i < 3; ++i) {
            double a = corner[2] + random.range(-0.45, 0.45);
            frond(cr, corner[0], corner[1], S * random.range(0.4, 0.6), a, greens[random.below(4)]);
        }
    }
}

void foggyForest(Canvas& c) {
    paintLinear(c, 0, 0, 0, 1, {{0, hex(0xE9EEF0)}, {1, hex(0xC9D6D8)}});
    Random random(66);
    const Rgb layers[] = {hex(0xB6C6C9), hex(0x8EA5A9), hex(0x647F84), hex(0x3B5459), hex(0x1E3236)};
    for (int layer = 0; layer < 5; ++layer) {
        // Rows step down 0.11 S from 0.55 S to 0.99 S. Later rows are darker and have 26, 23, 20,
        // 17, then 14 larger trees.
        double ground = S * (0.55 + layer * 0.11);
        for (int i = 0; i < 26 - layer * 3; ++i)
            pineTree(c.cr(), random.range(-20, S + 20), ground + random.range(0, S * 0.05),
                     S * (0.18 + layer * 0.07) * random.range(0.7, 1.1), layers[layer]);
        // Solid ground from 0.04 S below the row's baseline to the bottom hides the tree bases.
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

} // namespace blend
