#include "tests/support/PixelMeasures.h"

#include "tests/support/Bitmaps.h"

#include <cmath>

namespace test_pixels {

std::vector<uint8_t> rgbPixels(const CGImage& image) {
    std::vector<uint8_t> rgb;
    rgb.reserve(image.width() * image.height() * 3);
    for (size_t y = 0; y < image.height(); ++y)
        for (size_t x = 0; x < image.width(); ++x) {
            const bitmaps::Rgb pixel = bitmaps::rgbAt(image, x, y);
            rgb.insert(rgb.end(), pixel.begin(), pixel.end());
        }
    return rgb;
}

std::vector<double> blockMeans(const CGImage& image, size_t blocks, std::optional<CGRect> region) {
    const std::vector<uint8_t> rgb = rgbPixels(image);
    const size_t w = image.width();
    const CGRect area = region.value_or(CGRectMake(0, 0, double(w), double(image.height())));
    const auto left = size_t(area.origin.x), top = size_t(area.origin.y);
    const auto width = size_t(area.size.width), height = size_t(area.size.height);
    std::vector<double> means;
    for (size_t by = 0; by < blocks; ++by)
        for (size_t bx = 0; bx < blocks; ++bx)
            for (size_t channel = 0; channel < 3; ++channel) {
                double sum = 0;
                size_t count = 0;
                for (size_t y = top + by * height / blocks; y < top + (by + 1) * height / blocks; ++y)
                    for (size_t x = left + bx * width / blocks; x < left + (bx + 1) * width / blocks;
                         ++x, ++count)
                        sum += rgb[(y * w + x) * 3 + channel];
                means.push_back(count ? sum / double(count) : 0);
            }
    return means;
}

double meanAbsoluteDifference(const std::vector<double>& a, const std::vector<double>& b) {
    if (a.size() != b.size() || a.empty()) return 1e9;
    double sum = 0;
    for (size_t i = 0; i < a.size(); ++i)
        sum += std::abs(a[i] - b[i]);
    return sum / static_cast<double>(a.size());
}

} // namespace test_pixels
