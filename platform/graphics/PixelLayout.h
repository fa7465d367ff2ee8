#pragma once

#include "platform/graphics/CGImage.h"

#include <memory>
#include <optional>

// The supported formats; anything else has no layout. bitsPerPixel 0 means "the usual".
std::optional<CGPixelLayout> pixelLayoutFor(size_t bitsPerComponent, size_t bitsPerPixel,
                                            CGColorSpaceModel model, CGBitmapInfo bitmapInfo);
CGBitmapInfo bitmapInfoOf(CGPixelLayout layout);
size_t bytesPerPixelOf(CGPixelLayout layout);
// XRGB and Gray have no alpha.
bool isOpaque(CGPixelLayout layout);

// A bitmap someone else owns.
struct BitmapView {
    uint8_t* data = nullptr;
    size_t width = 0, height = 0, bytesPerRow = 0;
    CGPixelLayout layout = CGPixelLayout::XRGB;
    uint8_t* row(size_t y) const { return data + y * bytesPerRow; }
};

// The pixels of an image, for code that only reads them.
BitmapView bitmapViewOf(const CGImage& image);

// Pixels owned here, left uninitialised for the maker to fill; rows padded to 4 bytes.
struct OwnedBitmap {
    std::unique_ptr<uint8_t[]> pixels;
    size_t width = 0, height = 0, bytesPerRow = 0;
    CGPixelLayout layout = CGPixelLayout::XRGB;

    static OwnedBitmap make(size_t width, size_t height, CGPixelLayout layout);
    BitmapView view() const { return {pixels.get(), width, height, bytesPerRow, layout}; }
};

// A rectangle of whole pixels, x1 and y1 excluded.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int width() const { return x1 - x0; }
    int height() const { return y1 - y0; }
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};
