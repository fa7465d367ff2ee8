#include "platform/graphics/UIImage.h"

#include "platform/graphics/CGContext.h"
#include "platform/graphics/ImageCodec.h"
#include "platform/graphics/UIGraphics.h"

#include <cmath>

namespace {

std::shared_ptr<UIImage> fromDecoded(const std::optional<ImageCodec::Decoded>& decoded) {
    if (!decoded) return nullptr;
    return UIImage::imageWithCGImage(decoded->image, 1.0, decoded->orientation);
}

CGSize storedSize(CGSize displayed, UIImageOrientation orientation) {
    return UIImageOrientationSwapsSides(orientation) ? CGSize{displayed.height, displayed.width} : displayed;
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
    return fromDecoded(ImageCodec::decodeFile(path));
}

std::shared_ptr<UIImage> UIImage::imageWithData(std::span<const uint8_t> data) {
    return fromDecoded(ImageCodec::decode(data));
}

CGSize UIImage::size() const {
    if (!cgImage_) return CGSizeZero;
    const CGSize pixels{double(cgImage_->width()) / scale_, double(cgImage_->height()) / scale_};
    return storedSize(pixels, orientation_);
}

void UIImage::drawInRect(const CGRect& rect) const {
    const CGContextRef context = UIGraphicsGetCurrentContext();
    if (!context || !cgImage_) return;
    context->saveGState();
    // The context is y down; the orientation transform works y up from the rect's bottom left.
    context->concatCTM({1, 0, 0, -1, rect.origin.x, rect.origin.y + rect.size.height});
    context->concatCTM(UIImageOrientationTransform(orientation_, rect.size));
    const CGSize stored = storedSize(rect.size, orientation_);
    context->drawImage(CGRectMake(0, 0, stored.width, stored.height), *cgImage_);
    context->restoreGState();
}
