#pragma once

#include "tools/make_assets/Canvas.h"
#include "tools/make_assets/Color.h"
#include "tools/make_assets/Random.h"

#include <initializer_list>
#include <utility>
#include <vector>

// Whole-canvas fills and light effects shared by the backgrounds and the blend pictures.

using Stops = std::initializer_list<std::pair<double, Rgb>>;

// Paints the canvas with a gradient from (x0, y0) to (x1, y1), coordinates in 0...1 of its size.
void paintLinear(Canvas& canvas, double x0, double y0, double x1, double y1, Stops stops);
// Paints a radial gradient centred at (cx, cy), radius as a fraction of the width.
void paintRadial(Canvas& canvas, double cx, double cy, double radius, Stops stops);
// A smooth gradient through a 3 x 3 grid of colours (row by row, top left first).
void paintMesh(Canvas& canvas, const Rgb (&colors)[9]);
// A soft glowing disc, fading from `alpha` in the centre to nothing at `radius` (pixels).
void glow(cairo_t* cr, double cx, double cy, double radius, Rgb color, double alpha);
// Out-of-focus light discs with a brighter rim, added over what is there.
void bokeh(Canvas& canvas, Random& random, int count, double minRadius, double maxRadius,
           const std::vector<Rgb>& palette, double alpha);
// Small sharp stars, a few with a halo.
void starField(Canvas& canvas, Random& random, int count, double maxRadius);
// Darkens the corners a little.
void vignette(Canvas& canvas, double strength);
