#include "platform/graphics/PixelLayout.h"

#include <bit>

// The layouts are read as 32-bit words in places.
static_assert(std::endian::native == std::endian::little);

std::optional<CGPixelLayout> pixelLayoutFor(size_t bitsPerComponent, size_t bitsPerPixel,
                                            CGColorSpaceModel model, CGBitmapInfo bitmapInfo) {
    if (bitsPerComponent != 8) return std::nullopt;
    const CGBitmapInfo alpha = bitmapInfo & kCGBitmapAlphaInfoMask;
    const CGBitmapInfo order = bitmapInfo & kCGBitmapByteOrderMask;
    const bool memoryOrder = order == kCGBitmapByteOrderDefault || order == kCGBitmapByteOrder32Big;
    if (model == CGColorSpaceModel::Gray) {
        if ((bitsPerPixel == 8 || bitsPerPixel == 0) && alpha == kCGImageAlphaNone && memoryOrder)
            return CGPixelLayout::Gray;
        return std::nullopt;
    }
    if (bitsPerPixel != 32 && bitsPerPixel != 0) return std::nullopt;
    if (alpha == kCGImageAlphaNoneSkipFirst && memoryOrder) return CGPixelLayout::XRGB;
    if (alpha == kCGImageAlphaPremultipliedLast && memoryOrder) return CGPixelLayout::RGBA;
    if (alpha == kCGImageAlphaPremultipliedFirst && order == kCGBitmapByteOrder32Little)
        return CGPixelLayout::BGRA;
    return std::nullopt;
}

CGBitmapInfo bitmapInfoOf(CGPixelLayout layout) {
    switch (layout) {
    case CGPixelLayout::XRGB:
        return kCGImageAlphaNoneSkipFirst;
    case CGPixelLayout::Gray:
        return kCGImageAlphaNone;
    case CGPixelLayout::BGRA:
        return kCGImageAlphaPremultipliedFirst | kCGBitmapByteOrder32Little;
    case CGPixelLayout::RGBA:
        return kCGImageAlphaPremultipliedLast;
    }
    return kCGImageAlphaNone;
}

size_t bytesPerPixelOf(CGPixelLayout layout) {
    return layout == CGPixelLayout::Gray ? 1 : 4;
}

bool isOpaque(CGPixelLayout layout) {
    return layout == CGPixelLayout::XRGB || layout == CGPixelLayout::Gray;
}

OwnedBitmap OwnedBitmap::make(size_t width, size_t height, CGPixelLayout layout) {
    OwnedBitmap bitmap;
    bitmap.width = width;
    bitmap.height = height;
    bitmap.layout = layout;
    bitmap.bytesPerRow = (width * bytesPerPixelOf(layout) + 3) / 4 * 4;
    bitmap.pixels = std::make_unique_for_overwrite<uint8_t[]>(bitmap.bytesPerRow * height);
    return bitmap;
}

BitmapView bitmapViewOf(const CGImage& image) {
    return {const_cast<uint8_t*>(image.row(0)), image.width(), image.height(), image.bytesPerRow(),
            image.layout()};
}
