#include "platform/graphics/UIImage.h"

#include "platform/foundation/SharedFromThis.h"
#include "platform/graphics/CGContext.h"
#include "platform/graphics/ImageCodec.h"
#include "platform/graphics/ImageFileLoader.h"
#include "platform/graphics/UIGraphics.h"

#include <cmath>

namespace {

std::shared_ptr<UIImage> fromDecoded(const std::optional<ImageCodec::Decoded>& decoded) {
    if (!decoded) return nullptr;
    return UIImage::imageWithCGImage(decoded->image, 1.0, decoded->orientation);
}

} // namespace

std::shared_ptr<UIImage> UIImage::make() {
    return std::make_shared<UIImage>();
}

std::shared_ptr<UIImage> UIImage::imageWithCGImage(CGImageRef cgImage, CGFloat scale,
                                                   UIImageOrientation orientation) {
    if (!cgImage) return nullptr;
    auto image = make();
    image->cgImage_ = std::move(cgImage);
    image->scale_ = scale > 0 && std::isfinite(scale) ? scale : 1.0;
    image->orientation_ = orientation;
    return image;
}

std::shared_ptr<UIImage> UIImage::imageWithContentsOfFile(const std::string& path) {
    return ImageFileLoader::forCurrentUser().image(path);
}

std::shared_ptr<UIImage> UIImage::imageWithBitmapSource(std::shared_ptr<const UIImageBitmapSource> source,
                                                        size_t width, size_t height,
                                                        UIImageOrientation orientation) {
    if (!source || width == 0 || height == 0) return nullptr;
    auto image = make();
    image->source_ = std::move(source);
    image->sourcePixels_ = CGSizeMake(CGFloat(width), CGFloat(height));
    image->orientation_ = orientation;
    return image;
}

std::shared_ptr<UIImage> UIImage::imageWithData(std::span<const uint8_t> data) {
    return fromDecoded(ImageCodec::decode(data));
}

CGImageRef UIImage::CGImage() const {
    if (cgImage_ || !source_) return cgImage_;
    return source_->wholeBitmap();
}

std::shared_ptr<const UIImage> UIImage::imageCoveringPixels(CGSize pixels) const {
    if (source_) return source_->imageCoveringPixels(pixels);
    if (!cgImage_) return nullptr;
    return sharedFrom(this);
}

CGSize UIImage::storedPixels() const {
    if (cgImage_) return {double(cgImage_->width()), double(cgImage_->height())};
    return sourcePixels_;
}

CGSize UIImage::size() const {
    const CGSize pixels = storedPixels();
    return UIImageOrientationSwappedSize({pixels.width / scale_, pixels.height / scale_}, orientation_);
}

CGSize UIImage::pixelSize() const {
    return UIImageOrientationSwappedSize(storedPixels(), orientation_);
}

void UIImage::drawInRect(const CGRect& rect) const {
    const CGContextRef context = UIGraphicsGetCurrentContext();
    const CGImageRef cgImage = CGImage();
    if (!context || !cgImage) return;
    context->saveGState();
    // The context is y down; the orientation transform works y up from the rect's bottom left.
    context->concatCTM({1, 0, 0, -1, rect.origin.x, rect.origin.y + rect.size.height});
    context->concatCTM(UIImageOrientationTransform(orientation_, rect.size));
    const CGSize stored = UIImageOrientationSwappedSize(rect.size, orientation_);
    context->drawImage(CGRectMake(0, 0, stored.width, stored.height), *cgImage);
    context->restoreGState();
}
