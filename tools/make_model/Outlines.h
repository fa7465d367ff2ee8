#pragma once

#include "tools/make_model/GraphBuilder.h"

// The cartoon's dark outlines, drawn only where the photo, the smoothed picture and the photo at a
// quarter of its size all change sharply: texture and noise fail the coarse test, soft shading that
// the smoothing sharpened into a step fails the photo's own.
class Outlines {
public:
    explicit Outlines(GraphBuilder& graph) : graph_(graph) {}

    // The coarse test from the quarter-size photo, as one channel of the given size: 1 at its
    // threshold, growing with the square of the gradient.
    int coarseGate(int quarter, int side);
    // Edge strength at full size, 1 at the outline threshold: the photo's and the picture's own
    // gradients and the coarse gate (channel 3 of stack, whose channels 0-2 are the picture).
    int strength(int photo, int stack);
    // Three channels: 1 away from edges, falling to -1 (black) as the softened strength passes 1.
    int darkening(int strength);

private:
    int luminance(int image);
    int squaredGradient(int plane, float threshold, bool blurred);
    int clearBorder(int plane);
    int soften(int strength);

    GraphBuilder& graph_;
};
