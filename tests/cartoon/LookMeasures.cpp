#include "tests/cartoon/LookMeasures.h"

#include "tests/cartoon/TestImages.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

struct Plane {
    int width = 0, height = 0;
    std::vector<float> values;
    float at(int x, int y) const {
        x = std::clamp(x, 0, width - 1);
        y = std::clamp(y, 0, height - 1);
        return values[static_cast<size_t>(y * width + x)];
    }
    Plane map(auto&& function) const {
        Plane result{width, height, std::vector<float>(values.size())};
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                result.values[static_cast<size_t>(y * width + x)] = function(x, y);
        return result;
    }
};

Plane luminance(const CGImage& image) {
    Plane plane{static_cast<int>(image.width()), static_cast<int>(image.height()),
                std::vector<float>(image.width() * image.height())};
    return plane.map([&](int x, int y) {
        const auto rgb = test_images::rgbAt(image, static_cast<size_t>(x), static_cast<size_t>(y));
        return 0.299f * rgb[0] + 0.587f * rgb[1] + 0.114f * rgb[2];
    });
}

Plane boxMean(const Plane& plane, int radius) {
    return plane.map([&](int x, int y) {
        float sum = 0;
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx)
                sum += plane.at(x + dx, y + dy);
        return sum / static_cast<float>((2 * radius + 1) * (2 * radius + 1));
    });
}

double medianTexture(const Plane& plane) {
    const Plane mean = boxMean(plane, 2);
    const Plane squares =
        boxMean(plane.map([&](int x, int y) { return plane.at(x, y) * plane.at(x, y); }), 2);
    std::vector<float> deviations =
        plane
            .map([&](int x, int y) {
                return std::sqrt(std::max(0.0f, squares.at(x, y) - mean.at(x, y) * mean.at(x, y)));
            })
            .values;
    std::nth_element(deviations.begin(),
                     deviations.begin() + static_cast<std::ptrdiff_t>(deviations.size() / 2),
                     deviations.end());
    return deviations[deviations.size() / 2];
}

// Pixels within two of the 5% strongest gradients of the blurred photo.
std::vector<bool> nearStrongEdges(const Plane& photo) {
    const Plane blurred = boxMean(boxMean(photo, 2), 2);
    const Plane gradient = blurred.map([&](int x, int y) {
        return std::hypot(blurred.at(x + 1, y) - blurred.at(x - 1, y),
                          blurred.at(x, y + 1) - blurred.at(x, y - 1));
    });
    std::vector<float> sorted = gradient.values;
    std::sort(sorted.begin(), sorted.end());
    const float threshold = sorted[sorted.size() * 95 / 100];
    const Plane near = gradient.map([&](int x, int y) {
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (gradient.at(x + dx, y + dy) > threshold) return 1.0f;
        return 0.0f;
    });
    return {near.values.begin(), near.values.end()};
}

} // namespace

LookMeasures measureLook(const CGImage& photo, const CGImage& cartoon) {
    const Plane photoLuma = luminance(photo);
    const Plane cartoonLuma = luminance(cartoon);
    const std::vector<bool> near = nearStrongEdges(photoLuma);
    double darkNear = 0, countNear = 0, darkElsewhere = 0, countElsewhere = 0;
    for (size_t i = 0; i < near.size(); ++i) {
        const bool dark = cartoonLuma.values[i] < 0.5f * photoLuma.values[i];
        (near[i] ? darkNear : darkElsewhere) += dark;
        (near[i] ? countNear : countElsewhere) += 1;
    }
    return {medianTexture(photoLuma), medianTexture(cartoonLuma), darkNear / std::max(1.0, countNear),
            darkElsewhere / std::max(1.0, countElsewhere)};
}
