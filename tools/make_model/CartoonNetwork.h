#pragma once

#include "tools/make_model/GraphBuilder.h"

#include <cstdint>
#include <vector>

// The cartoon filter as a network with hand-set weights: 1x512x512x3 float32 RGB in -1..1 in and
// out. Edge-preserving smoothing at half resolution flattens regions, soft luminance bands give
// the cel-shaded look, and outlines where the smoothed luminance changes sharply are drawn dark.
class CartoonNetwork {
public:
    static constexpr int kSize = 512;

    explicit CartoonNetwork(GraphBuilder& graph) : graph_(graph) {}

    // Adds the whole network between a new input tensor and a new output tensor.
    void build();

private:
    struct SectorStatistics {
        int means;
        int energies;
    };

    int smooth(int image, int radius);
    SectorStatistics sectorStatistics(int features, int radius);
    int sectorWeights(const SectorStatistics& statistics);
    int blendSectors(int weights, int means);
    int colourAndGradient(int image);
    int steps(int colourAndGradient);
    int stylize(int image);

    GraphBuilder& graph_;
};

// The serialised model file.
std::vector<uint8_t> buildCartoonModel();
