#pragma once

#include "tools/make_model/GraphBuilder.h"

// Generalised Kuwahara smoothing as graph operations: each pixel takes the mean colour of the
// wedges around it, weighted towards the wedges of least variance. Texture flattens, edges stay.
class SectorSmoothing {
public:
    explicit SectorSmoothing(GraphBuilder& graph) : graph_(graph) {}

    // One pass over r, g, b; the result is radius pixels smaller on every side.
    int apply(int image, int radius);

private:
    int statistics(int features, int radius);
    int weights(int statistics);
    int blend(int weights, int statistics);

    GraphBuilder& graph_;
};
