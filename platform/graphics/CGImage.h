#pragma once

#include "platform/graphics/CGColorSpace.h"
#include "platform/graphics/CGDataProvider.h"
#include "platform/graphics/CGGeometry.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

enum CGImageAlphaInfo : uint32_t {
    kCGImageAlphaNone = 0,
    kCGImageAlphaPremultipliedLast = 1,
    kCGImageAlphaPremultipliedFirst = 2,
    kCGImageAlphaLast = 3,
    kCGImageAlphaFirst = 4,
    kCGImageAlphaNoneSkipLast = 5,
    kCGImageAlphaNoneSkipFirst = 6,
    kCGImageAlphaOnly = 7,
};

using CGBitmapInfo = uint32_t;
inline constexpr CGBitmapInfo kCGBitmapAlphaInfoMask = 0x1F;
inline constexpr CGBitmapInfo kCGBitmapByteOrderMask = 0x7000;
inline constexpr CGBitmapInfo kCGBitmapByteOrderDefault = 0;
inline constexpr CGBitmapInfo kCGBitmapByteOrder32Big = 4 << 12;
inline constexpr CGBitmapInfo kCGBitmapByteOrder32Little = 2 << 12;

enum CGColorRenderingIntent : int { kCGRenderingIntentDefault = 0 };

// The pixel layouts supported by images and bitmap contexts (all 8 bits per component):
//   XRGB   RGB, none skip first, default order:       memory X R G B (X ignored)
//   Gray   gray, alpha none:                          one byte per pixel
//   BGRA   RGB, premultiplied first, 32 little:       memory B G R A (Cairo ARGB32)
//   RGBA   RGB, premultiplied last, default order:    memory R G B A
enum class CGPixelLayout { XRGB, Gray, BGRA, RGBA };

// An immutable bitmap; rows run top to bottom. Pixels are shared between copies.
class CGImage {
public:
    struct Format {
        size_t width = 0, height = 0, bytesPerRow = 0;
        CGPixelLayout layout = CGPixelLayout::XRGB;
    };
    CGImage(Format format, std::shared_ptr<const std::vector<uint8_t>> pixels, bool shouldInterpolate);
    // bytes holds size bytes, kept alive (and never written) for the image's lifetime.
    CGImage(Format format, std::shared_ptr<const uint8_t> bytes, size_t size, bool shouldInterpolate);

    size_t width() const { return format_.width; }
    size_t height() const { return format_.height; }
    size_t bitsPerComponent() const { return 8; }
    size_t bitsPerPixel() const;
    size_t bytesPerRow() const { return format_.bytesPerRow; }
    CGPixelLayout layout() const { return format_.layout; }
    CGColorSpaceRef colorSpace() const;
    CGBitmapInfo bitmapInfo() const;
    CGImageAlphaInfo alphaInfo() const { return CGImageAlphaInfo(bitmapInfo() & kCGBitmapAlphaInfoMask); }
    bool shouldInterpolate() const { return shouldInterpolate_; }
    std::span<const uint8_t> bytes() const { return {bytes_.get(), size_}; }
    const uint8_t* row(size_t y) const { return bytes_.get() + y * format_.bytesPerRow; }

private:
    Format format_;
    std::shared_ptr<const uint8_t> bytes_;
    size_t size_;
    bool shouldInterpolate_;
};

using CGImageRef = std::shared_ptr<const CGImage>;

// Null for an unsupported format or a provider with too few bytes. decode must be null.
CGImageRef CGImageCreate(size_t width, size_t height, size_t bitsPerComponent, size_t bitsPerPixel,
                         size_t bytesPerRow, const CGColorSpaceRef& space, CGBitmapInfo bitmapInfo,
                         const CGDataProviderRef& provider, const CGFloat* decode, bool shouldInterpolate,
                         CGColorRenderingIntent intent);

size_t CGImageGetWidth(const CGImageRef& image);
size_t CGImageGetHeight(const CGImageRef& image);
size_t CGImageGetBitsPerComponent(const CGImageRef& image);
size_t CGImageGetBitsPerPixel(const CGImageRef& image);
size_t CGImageGetBytesPerRow(const CGImageRef& image);
CGColorSpaceRef CGImageGetColorSpace(const CGImageRef& image);
CGImageAlphaInfo CGImageGetAlphaInfo(const CGImageRef& image);
CGBitmapInfo CGImageGetBitmapInfo(const CGImageRef& image);
bool CGImageGetShouldInterpolate(const CGImageRef& image);
