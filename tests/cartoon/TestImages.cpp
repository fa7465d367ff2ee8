#include "tests/cartoon/TestImages.h"

#include "tests/support/TestData.h"

#include <cstring>

namespace test_images {

CGImageRef solid(size_t width, size_t height, Rgb colour) {
    std::vector<uint8_t> pixels(width * height * 4, 0);
    for (size_t i = 0; i < width * height; ++i)
        std::memcpy(&pixels[i * 4 + 1], colour.data(), 3);
    return CGImageCreate(width, height, 8, 32, width * 4, CGColorSpaceCreateDeviceRGB(),
                         kCGImageAlphaNoneSkipFirst, CGDataProviderCreateWithCFData(pixels), nullptr, false,
                         kCGRenderingIntentDefault);
}

Rgb rgbAt(const CGImage& image, size_t x, size_t y) {
    const uint8_t* pixel = image.row(y) + x * 4;
    if (image.layout() == CGPixelLayout::RGBA) return {pixel[0], pixel[1], pixel[2]};
    return {pixel[1], pixel[2], pixel[3]};
}

std::shared_ptr<UIImage> photo(const std::string& name) {
    return test_data::orientationPhoto(name);
}

std::vector<float> floats(const std::vector<uint8_t>& bytes) {
    std::vector<float> values(bytes.size() / sizeof(float));
    std::memcpy(values.data(), bytes.data(), values.size() * sizeof(float));
    return values;
}

std::vector<uint8_t> bytesOf(const std::vector<float>& values) {
    std::vector<uint8_t> bytes(values.size() * sizeof(float));
    std::memcpy(bytes.data(), values.data(), bytes.size());
    return bytes;
}

} // namespace test_images
