#include "tests/cartoon/LookMeasures.h"

#include "tests/cartoon/TestImages.h"

#include <algorithm>
#include <bitset>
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

float percentile(std::vector<float> values, size_t percent) {
    const auto nth = values.begin() + static_cast<std::ptrdiff_t>(values.size() * percent / 100);
    std::nth_element(values.begin(), nth, values.end());
    return *nth;
}

double medianTexture(const Plane& plane) {
    const Plane mean = boxMean(plane, 2);
    const Plane squares =
        boxMean(plane.map([&](int x, int y) { return plane.at(x, y) * plane.at(x, y); }), 2);
    return percentile(plane
                          .map([&](int x, int y) {
                              return std::sqrt(
                                  std::max(0.0f, squares.at(x, y) - mean.at(x, y) * mean.at(x, y)));
                          })
                          .values,
                      50);
}

Plane gradientLength(const Plane& plane) {
    return plane.map([&](int x, int y) {
        return std::hypot(plane.at(x + 1, y) - plane.at(x - 1, y), plane.at(x, y + 1) - plane.at(x, y - 1));
    });
}

// Pixels within two of the 5% strongest gradients of the blurred photo.
std::vector<bool> nearStrongEdges(const Plane& photo) {
    const Plane gradient = gradientLength(boxMean(boxMean(photo, 2), 2));
    const float threshold = percentile(gradient.values, 95);
    const Plane near = gradient.map([&](int x, int y) {
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (gradient.at(x + dx, y + dy) > threshold) return 1.0f;
        return 0.0f;
    });
    return {near.values.begin(), near.values.end()};
}

// Pixels where the photo's local gradient is at or below its median.
std::vector<bool> flatAreas(const Plane& photo) {
    const Plane gradient = gradientLength(photo);
    const float median = percentile(gradient.values, 50);
    std::vector<bool> flat(gradient.values.size());
    std::transform(gradient.values.begin(), gradient.values.end(), flat.begin(),
                   [&](float g) { return g <= median; });
    return flat;
}

bool isDarkOutline(float photoLuma, float cartoonLuma) {
    return cartoonLuma < 0.5f * photoLuma;
}

size_t distinctColours(const CGImage& image) {
    std::bitset<size_t{1} << 15> seen;
    for (size_t y = 0; y < image.height(); ++y)
        for (size_t x = 0; x < image.width(); ++x) {
            const auto rgb = test_images::rgbAt(image, x, y);
            seen.set(static_cast<size_t>((rgb[0] >> 3) << 10 | (rgb[1] >> 3) << 5 | rgb[2] >> 3));
        }
    return seen.count();
}

} // namespace

LookMeasures measureLook(const CGImage& photo, const CGImage& cartoon) {
    const Plane photoLuma = luminance(photo);
    const Plane cartoonLuma = luminance(cartoon);
    const std::vector<bool> near = nearStrongEdges(photoLuma);
    const std::vector<bool> flat = flatAreas(photoLuma);
    double darkNear = 0, countNear = 0, darkElsewhere = 0, countElsewhere = 0, darkFlat = 0;
    for (size_t i = 0; i < near.size(); ++i) {
        const bool dark = isDarkOutline(photoLuma.values[i], cartoonLuma.values[i]);
        (near[i] ? darkNear : darkElsewhere) += dark;
        (near[i] ? countNear : countElsewhere) += 1;
        darkFlat += dark && flat[i];
    }
    return {medianTexture(photoLuma),
            medianTexture(cartoonLuma),
            darkNear / std::max(1.0, countNear),
            darkElsewhere / std::max(1.0, countElsewhere),
            static_cast<double>(distinctColours(cartoon)) /
                static_cast<double>(std::max<size_t>(1, distinctColours(photo))),
            darkFlat / static_cast<double>(near.size())};
}

std::optional<double> look_goals::maxOutlinesOnFlatAreas(std::string_view photo) {
    for (const Baseline& baseline : kBaselines)
        if (baseline.photo == photo) return baseline.outlinesOnFlatAreas / 10;
    return std::nullopt;
}
