#include "platform/graphics/ImageFileBitmaps.h"

#include "platform/graphics/ImageCodec.h"
#include "platform/graphics/ScaledImageDecoder.h"

#include <cmath>

ImageFileBitmaps::ImageFileBitmaps(ImageFileVersion version, ImageFileFacts facts,
                                   CGImageRef uprightThumbnail, CGImageRef whole)
    : version_(std::move(version)), facts_(facts),
      thumbnail_(UIImage::imageWithCGImage(std::move(uprightThumbnail))),
      whole_(UIImage::imageWithCGImage(std::move(whole), 1.0, facts.orientation)) {}

CGImageRef ImageFileBitmaps::wholeBitmap() const {
    std::lock_guard lock(mutex_);
    if (!whole_) decodeCoveringLocked(CGSizeMake(-1, -1));
    return whole_ ? whole_->CGImage() : nullptr;
}

std::shared_ptr<const UIImage> ImageFileBitmaps::imageCoveringPixels(CGSize pixels) const {
    std::lock_guard lock(mutex_);
    for (const Image& image : {thumbnail_, partial_, whole_})
        if (image && covers(image, pixels)) return image;
    if (Image decoded = decodeCoveringLocked(pixels)) return decoded;
    return largestLocked();
}

bool ImageFileBitmaps::covers(const Image& image, CGSize pixels) const {
    if (image == whole_) return true;
    const CGSize own = image->pixelSize();
    return own.width >= std::round(pixels.width) && own.height >= std::round(pixels.height);
}

std::shared_ptr<const UIImage> ImageFileBitmaps::largestLocked() const {
    if (whole_) return whole_;
    if (!partial_) return thumbnail_;
    if (!thumbnail_) return partial_;
    return partial_->pixelSize().width > thumbnail_->pixelSize().width ? partial_ : thumbnail_;
}

// A negative side asks for the whole bitmap.
std::shared_ptr<const UIImage> ImageFileBitmaps::decodeCoveringLocked(CGSize pixels) const {
    if (unreadable_) return nullptr;
    const auto bytes = version_.readBytes(ImageCodec::kMaxFileBytes);
    const auto decoded =
        bytes ? ScaledImageDecoder::decode(*bytes, pixels, ImageFitMode::AspectFill) : std::nullopt;
    if (!decoded || decoded->orientation != facts_.orientation) {
        unreadable_ = true; // the file is no longer the one that was judged
        return nullptr;
    }
    Image image = UIImage::imageWithCGImage(decoded->image, 1.0, decoded->orientation);
    if (decoded->image->width() == facts_.width && decoded->image->height() == facts_.height)
        return whole_ = std::move(image);
    return partial_ = std::move(image);
}
