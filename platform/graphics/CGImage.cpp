#include "platform/graphics/CGImage.h"

#include "platform/graphics/PixelLayout.h"

CGImage::CGImage(Format format, std::shared_ptr<const std::vector<uint8_t>> pixels, bool shouldInterpolate)
    : CGImage(format, std::shared_ptr<const uint8_t>(pixels, pixels->data()), pixels->size(),
              shouldInterpolate) {}

CGImage::CGImage(Format format, std::shared_ptr<const uint8_t> bytes, size_t size, bool shouldInterpolate)
    : format_(format), bytes_(std::move(bytes)), size_(size), shouldInterpolate_(shouldInterpolate) {}

size_t CGImage::bitsPerPixel() const {
    return 8 * bytesPerPixelOf(format_.layout);
}

CGColorSpaceRef CGImage::colorSpace() const {
    return format_.layout == CGPixelLayout::Gray ? CGColorSpaceCreateDeviceGray()
                                                 : CGColorSpaceCreateDeviceRGB();
}

CGBitmapInfo CGImage::bitmapInfo() const {
    return bitmapInfoOf(format_.layout);
}

namespace {
constexpr size_t kMaxSide = size_t(1) << 20;
}

CGImageRef CGImageCreate(size_t width, size_t height, size_t bitsPerComponent, size_t bitsPerPixel,
                         size_t bytesPerRow, const CGColorSpaceRef& space, CGBitmapInfo bitmapInfo,
                         const CGDataProviderRef& provider, const CGFloat* decode, bool shouldInterpolate,
                         CGColorRenderingIntent) {
    if (!space || !provider || decode || width == 0 || height == 0 || bitsPerPixel == 0) return nullptr;
    const auto layout = pixelLayoutFor(bitsPerComponent, bitsPerPixel, space->model(), bitmapInfo);
    if (!layout) return nullptr;
    const size_t rowBytes = width * bytesPerPixelOf(*layout);
    // Bounds that keep every product below in range.
    if (width > kMaxSide || height > kMaxSide || bytesPerRow < rowBytes || bytesPerRow > kMaxSide * 4)
        return nullptr;
    if (provider->bytes().size() < bytesPerRow * (height - 1) + rowBytes) return nullptr;
    return std::make_shared<const CGImage>(CGImage::Format{width, height, bytesPerRow, *layout},
                                           provider->storage(), shouldInterpolate);
}

size_t CGImageGetWidth(const CGImageRef& image) {
    return image ? image->width() : 0;
}
size_t CGImageGetHeight(const CGImageRef& image) {
    return image ? image->height() : 0;
}
size_t CGImageGetBitsPerComponent(const CGImageRef& image) {
    return image ? image->bitsPerComponent() : 0;
}
size_t CGImageGetBitsPerPixel(const CGImageRef& image) {
    return image ? image->bitsPerPixel() : 0;
}
size_t CGImageGetBytesPerRow(const CGImageRef& image) {
    return image ? image->bytesPerRow() : 0;
}
CGColorSpaceRef CGImageGetColorSpace(const CGImageRef& image) {
    return image ? image->colorSpace() : nullptr;
}
CGImageAlphaInfo CGImageGetAlphaInfo(const CGImageRef& image) {
    return image ? image->alphaInfo() : kCGImageAlphaNone;
}
CGBitmapInfo CGImageGetBitmapInfo(const CGImageRef& image) {
    return image ? image->bitmapInfo() : 0;
}
bool CGImageGetShouldInterpolate(const CGImageRef& image) {
    return image && image->shouldInterpolate();
}
