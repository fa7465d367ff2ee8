/*
 * Declares the painters for repeating background patterns. They share one calling shape: the
 * target canvas, a ground colour, then the ink colour or colour list, and finally either a size,
 * an angle or a seed that sets the repeat. The star, confetti and terrazzo painters take a 64-bit
 * seed, the same type the Random generator is built from.
 */
#pragma once

#include "tools/make_assets/Canvas.h"
#include "tools/make_assets/Color.h"

#include <cstdint>
#include <vector>

// Repeating patterns for the collage backgrounds. Each paints the whole canvas.

void paintSolid(Canvas& canvas, Rgb color);
void paintDots(Canvas& canvas, Rgb ground, Rgb dot, double spacing, double radius);
void paintStripes(Canvas& canvas, Rgb ground, Rgb stripe, double period, double width, double angle);
void paintGingham(Canvas& canvas, Rgb ground, Rgb ink, double period);
void paintGrid(Canvas& canvas, Rgb ground, Rgb line, double period);
void paintHeartPattern(Canvas& canvas, Rgb ground, Rgb heart, double spacing);
void paintStarPattern(Canvas& canvas, Rgb ground, Rgb star, uint64_t seed);
void paintConfetti(Canvas& canvas, Rgb ground, const std::vector<Rgb>& colors, uint64_t seed);
void paintChevron(Canvas& canvas, Rgb ground, Rgb band, double period);
void paintScales(Canvas& canvas, Rgb ground, Rgb line, double radius);
void paintTerrazzo(Canvas& canvas, Rgb ground, const std::vector<Rgb>& colors, uint64_t seed);
void paintHoneycomb(Canvas& canvas, Rgb ground, Rgb line, double radius);
void paintPlaid(Canvas& canvas, Rgb ground, Rgb wide, Rgb thin, double period);
