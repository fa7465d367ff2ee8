#pragma once

#include "tools/make_assets/Canvas.h"
#include "tools/make_assets/Color.h"
#include "tools/make_assets/Random.h"

#include <cstdint>

// Landscape pieces for the blend pictures: ridges, trees, birds, water.

// Fills everything below a noisy ridge line around height `base` (fraction of the height).
void ridge(Canvas& canvas, double base, double amplitude, double roughness, Rgb color, uint32_t seed);
// A pine of `height` pixels standing on (x, ground).
void pineTree(cairo_t* cr, double x, double ground, double height, Rgb color);
// A palm leaning by `lean` (radians), crown at the top of a curved trunk.
void palmTree(cairo_t* cr, double x, double ground, double height, double lean, Rgb color);
// A branching tree: each branch splits in two until `depth` runs out.
void branchingTree(cairo_t* cr, double x, double y, double length, double angle, int depth, Random& random);
// A gull in flight, `span` wide, as two curved wings.
void bird(cairo_t* cr, double x, double y, double span, double flap);
// Horizontal light strokes of a reflection on water below `horizon`, centred on x.
void shimmer(Canvas& canvas, Random& random, double x, double horizon, Rgb color);
