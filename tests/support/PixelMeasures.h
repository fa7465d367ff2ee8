#pragma once

#include "platform/graphics/CGGeometry.h"
#include "platform/graphics/CGImage.h"

#include <cstdint>
#include <optional>
#include <vector>

// Comparing pictures in tests by what they show, whatever their pixel layout.
namespace test_pixels {

// The bitmap's pixels as RGB triples, row by row; empty for an image without bitmap.
std::vector<uint8_t> rgbPixels(const CGImage& image);
// Mean of each channel over blocks x blocks equal blocks of the bitmap, or of a region of it (in
// pixels), row by row.
std::vector<double> blockMeans(const CGImage& image, size_t blocks,
                               std::optional<CGRect> region = std::nullopt);
double meanAbsoluteDifference(const std::vector<double>& a, const std::vector<double>& b);

} // namespace test_pixels
