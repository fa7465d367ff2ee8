#pragma once

#include <cstddef>
#include <vector>

// The tent filter along one axis, from sourceSize pixels to targetSize: for each target pixel, the
// run of source pixels it reads and their weights (summing to 1). The tent spans two target pixels
// when reducing, so fine patterns fade to their mean; along an enlarged axis it spans two source
// pixels, which interpolates linearly. Runs are cut at the edges and their weights renormalised.
struct TentFootprints {
    std::vector<size_t> first, count, offset; // offset: where the target's weights start
    std::vector<float> weights;               // flattened, in target order

    TentFootprints(size_t sourceSize, size_t targetSize);
};
