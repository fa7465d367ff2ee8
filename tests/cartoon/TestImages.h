#pragma once

#include "platform/graphics/CGImage.h"
#include "platform/graphics/UIImage.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace test_images {

using Rgb = std::array<uint8_t, 3>;

// An XRGB bitmap of one colour.
CGImageRef solid(size_t width, size_t height, Rgb colour);
// Red, green and blue of an XRGB or RGBA bitmap at (x, y) from the top left.
Rgb rgbAt(const CGImage& image, size_t x, size_t y);
// A photo of the shared test data, e.g. "Landscape_6".
std::shared_ptr<UIImage> photo(const std::string& name);
// Float32 values of bytes in native order.
std::vector<float> floats(const std::vector<uint8_t>& bytes);
std::vector<uint8_t> bytesOf(const std::vector<float>& values);

} // namespace test_images
