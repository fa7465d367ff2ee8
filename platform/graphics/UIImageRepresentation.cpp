#include "platform/graphics/CGContext.h"
#include "platform/graphics/ImageCodec.h"
#include "platform/graphics/UIImage.h"

#include <algorithm>
#include <cmath>

namespace {

// The stored bitmap turned and mirrored as the image is displayed.
CGImageRef displayedBitmap(const UIImage& image) {
    CGImageRef stored = image.CGImage();
    const UIImageOrientation orientation = image.imageOrientation();
    if (!stored || orientation == UIImageOrientation::Up) return stored;
    const bool swaps = UIImageOrientationSwapsSides(orientation);
    const size_t width = swaps ? stored->height() : stored->width();
    const size_t height = swaps ? stored->width() : stored->height();
    const CGContextRef context =
        CGBitmapContextCreate(nullptr, width, height, 8, 0, stored->colorSpace(), stored->bitmapInfo());
    if (!context) return nullptr;
    context->setInterpolationQuality(kCGInterpolationNone);
    context->concatCTM(UIImageOrientationTransform(orientation, CGSizeMake(double(width), double(height))));
    context->drawImage(CGRectMake(0, 0, double(stored->width()), double(stored->height())), *stored);
    return context->makeImage();
}

} // namespace

std::optional<std::vector<uint8_t>> UIImageJPEGRepresentation(const std::shared_ptr<const UIImage>& image,
                                                              CGFloat quality) {
    if (!image) return std::nullopt;
    const CGImageRef bitmap = displayedBitmap(*image);
    if (!bitmap) return std::nullopt;
    const double clamped = std::clamp(std::isnan(quality) ? 1.0 : quality, 0.0, 1.0);
    return ImageCodec::encodeJPEG(*bitmap, std::max(1, int(std::lround(clamped * 100))));
}

std::optional<std::vector<uint8_t>> UIImagePNGRepresentation(const std::shared_ptr<const UIImage>& image) {
    if (!image) return std::nullopt;
    const CGImageRef bitmap = displayedBitmap(*image);
    if (!bitmap) return std::nullopt;
    return ImageCodec::encodePNG(*bitmap);
}
