#pragma once

#include "tools/make_model/GraphBuilder.h"

// The cartoon's few colours: each pixel's chroma pulled toward its region's, faint tints made
// neutral, and the luminance in soft bands.
class ColourSimplification {
public:
    explicit ColourSimplification(GraphBuilder& graph) : graph_(graph) {}

    // r, g, b of the smoothed picture and of its regions (a coarser smoothing, the same size)
    // to simplified r, g, b.
    int flatten(int smoothed, int region);
    // r, g, b (the first three channels of stack) with the luminance in bands.
    int bands(int stack);

private:
    int pullChroma(int smoothed, int region);
    int neutralizeTints(int colour);

    GraphBuilder& graph_;
};
