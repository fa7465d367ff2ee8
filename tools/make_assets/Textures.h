#pragma once

#include "tools/make_assets/Canvas.h"
#include "tools/make_assets/Color.h"

#include <cstdint>

// Noise-driven surfaces, computed pixel by pixel. Each paints the whole canvas.

void paintPaper(Canvas& canvas, Rgb base, double strength, uint32_t seed);
void paintLinen(Canvas& canvas, Rgb base, uint32_t seed);
void paintMarble(Canvas& canvas, Rgb base, Rgb vein, uint32_t seed);
void paintWatercolor(Canvas& canvas, Rgb paper, const Rgb (&pigments)[3], uint32_t seed);
// Drifting gas in two colours over what the canvas already shows, brightening it.
void addNebula(Canvas& canvas, Rgb inner, Rgb outer, uint32_t seed);
// Soft clouds over what the canvas shows, between `top` and `bottom` (fractions of the height).
struct CloudLayer {
    Rgb light, shadow;
    double cover = 0.5; // how much sky they hide, 0...1
    double top = 0, bottom = 1;
    double flatten = 2.5; // how much flatter they get towards the bottom
};
void addClouds(Canvas& canvas, const CloudLayer& layer, uint32_t seed);
