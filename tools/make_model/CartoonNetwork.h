#pragma once

#include "tools/make_model/GraphBuilder.h"

#include <cstdint>
#include <vector>

// The cartoon filter as a network with hand-set weights: 1x512x512x3 float32 RGB in -1..1 in and
// out. Edge-preserving smoothing at half resolution flattens regions, their colours are simplified
// (chroma toward the region's, faint tints neutral, luminance in soft bands), and dark outlines
// follow the photo's real edges.
class CartoonNetwork {
public:
    static constexpr int kSize = 512;

    explicit CartoonNetwork(GraphBuilder& graph) : graph_(graph) {}

    // Adds the whole network between a new input tensor and a new output tensor.
    void build();

private:
    int halve(int image);
    int smooth(int half);
    int regions(int smoothed);

    GraphBuilder& graph_;
};

// The serialised model file.
std::vector<uint8_t> buildCartoonModel();
