#pragma once

#include "platform/graphics/CGContext.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

// Tiny bitmap fixtures for tests.
namespace bitmaps {

using Rgb = std::array<uint8_t, 3>;

// An XRGB image whose pixel (x, y), y from the top, is colour(x, y).
inline CGImageRef xrgb(size_t width, size_t height, const std::function<Rgb(size_t, size_t)>& colour,
                       bool shouldInterpolate = true) {
    std::vector<uint8_t> bytes(width * height * 4);
    for (size_t y = 0; y < height; ++y)
        for (size_t x = 0; x < width; ++x) {
            const Rgb c = colour(x, y);
            uint8_t* p = &bytes[(y * width + x) * 4];
            p[0] = 0, p[1] = c[0], p[2] = c[1], p[3] = c[2];
        }
    return CGImageCreate(width, height, 8, 32, width * 4, CGColorSpaceCreateDeviceRGB(),
                         kCGImageAlphaNoneSkipFirst, CGDataProviderCreateWithCFData(bytes), nullptr,
                         shouldInterpolate, kCGRenderingIntentDefault);
}

// Every pixel different: red counts columns, green rows.
inline CGImageRef numbered(size_t width, size_t height) {
    return xrgb(width, height, [](size_t x, size_t y) { return Rgb{uint8_t(10 + x), uint8_t(100 + y), 7}; });
}

inline CGContextRef xrgbContext(size_t width, size_t height) {
    return CGBitmapContextCreate(nullptr, width, height, 8, width * 4, CGColorSpaceCreateDeviceRGB(),
                                 kCGImageAlphaNoneSkipFirst);
}

// Red, green, blue of pixel (x, y) of an image in any layout (gray repeats its value).
inline Rgb rgbAt(const CGImage& image, size_t x, size_t y) {
    const uint8_t* p = image.row(y) + x * image.bitsPerPixel() / 8;
    switch (image.layout()) {
    case CGPixelLayout::XRGB:
        return {p[1], p[2], p[3]};
    case CGPixelLayout::Gray:
        return {p[0], p[0], p[0]};
    case CGPixelLayout::BGRA:
        return {p[2], p[1], p[0]};
    case CGPixelLayout::RGBA:
        return {p[0], p[1], p[2]};
    }
    return {};
}

inline Rgb rgbAt(const CGContextRef& context, size_t x, size_t y) {
    return rgbAt(*CGBitmapContextCreateImage(context), x, y);
}

} // namespace bitmaps
