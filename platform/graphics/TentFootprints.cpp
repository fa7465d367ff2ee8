#include "platform/graphics/TentFootprints.h"

#include <algorithm>
#include <cmath>

TentFootprints::TentFootprints(size_t sourceSize, size_t targetSize)
    : first(targetSize), count(targetSize), offset(targetSize) {
    const double step = double(sourceSize) / double(targetSize);
    const double radius = std::max(step, 1.0);
    for (size_t t = 0; t < targetSize; ++t) {
        const double centre = (t + 0.5) * step;
        const size_t lo = size_t(std::max(0.0, std::floor(centre - radius)));
        const size_t hi = std::min(sourceSize, size_t(std::ceil(centre + radius)));
        const size_t begin = weights.size();
        double total = 0;
        for (size_t s = lo; s < hi; ++s) {
            const double w = std::max(0.0, 1 - std::abs(s + 0.5 - centre) / radius);
            weights.push_back(float(w));
            total += w;
        }
        for (size_t i = begin; i < weights.size(); ++i)
            weights[i] = float(weights[i] / total);
        first[t] = lo;
        count[t] = hi - lo;
        offset[t] = begin;
    }
}
