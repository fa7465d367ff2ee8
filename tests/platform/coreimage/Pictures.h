#pragma once

#include "platform/coreimage/CIContext.h"
#include "platform/graphics/CGImage.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

// Tiny fixtures for the filter tests.
namespace pictures {

using Pixel = std::array<uint8_t, 4>; // B G R A, premultiplied, as renders come out

// A picture in layout whose pixel (x, y), y from the top, is stored as the first bytes of
// bytes(x, y) (one for Gray, four otherwise).
inline CGImageRef make(CGPixelLayout layout, size_t width, size_t height,
                       const std::function<Pixel(size_t, size_t)>& bytes) {
    const size_t pixelBytes = layout == CGPixelLayout::Gray ? 1 : 4;
    const bool bgra = layout == CGPixelLayout::BGRA;
    std::vector<uint8_t> stored(width * height * pixelBytes);
    for (size_t y = 0; y < height; ++y)
        for (size_t x = 0; x < width; ++x) {
            const Pixel p = bytes(x, y);
            std::copy_n(p.begin(), pixelBytes, &stored[(y * width + x) * pixelBytes]);
        }
    const auto space =
        layout == CGPixelLayout::Gray ? CGColorSpaceCreateDeviceGray() : CGColorSpaceCreateDeviceRGB();
    const CGBitmapInfo info = layout == CGPixelLayout::XRGB   ? kCGImageAlphaNoneSkipFirst
                              : layout == CGPixelLayout::Gray ? kCGImageAlphaNone
                              : bgra ? kCGImageAlphaPremultipliedFirst | kCGBitmapByteOrder32Little
                                     : kCGImageAlphaPremultipliedLast;
    return CGImageCreate(width, height, 8, pixelBytes * 8, width * pixelBytes, space, info,
                         CGDataProviderCreateWithCFData(stored), nullptr, true, kCGRenderingIntentDefault);
}

// Premultiplied B G R A where every byte varies and alpha runs through 0..255.
inline CGImageRef translucent(size_t width, size_t height, unsigned seed) {
    return make(CGPixelLayout::BGRA, width, height, [seed](size_t x, size_t y) {
        const unsigned a = (x * 7 + y * 13 + seed) % 256;
        return Pixel{uint8_t((x * 5 + seed) % (a + 1)), uint8_t((y * 3 + seed) % (a + 1)),
                     uint8_t((x + y + seed) % (a + 1)), uint8_t(a)};
    });
}

// Opaque X R G B with every colour byte varied.
inline CGImageRef opaque(size_t width, size_t height, unsigned seed) {
    return make(CGPixelLayout::XRGB, width, height, [seed](size_t x, size_t y) {
        return Pixel{0, uint8_t(x * 3 + seed), uint8_t(y * 5 + seed), uint8_t(x * y + seed)};
    });
}

inline CGImageRef render(const CIImageRef& image) {
    return image ? CIContext::context()->createCGImage(image, image->extent()) : nullptr;
}

// Pixel (x, y), y from the top, of a render or a fixture as a render shows it.
inline Pixel at(const CGImage& image, size_t x, size_t y) {
    const uint8_t* p = image.row(y) + 4 * x;
    if (image.layout() == CGPixelLayout::XRGB) return {p[3], p[2], p[1], 255};
    return {p[0], p[1], p[2], p[3]};
}

} // namespace pictures
