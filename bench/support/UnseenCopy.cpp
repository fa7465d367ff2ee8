/*
 * Builds a new CGImage whose pixel pointer aliases the source CGImage's ownership, so no bytes are
 * copied and they stay alive, keeping scale and orientation.
 */
#include "bench/support/UnseenCopy.h"

namespace bench_support {

std::shared_ptr<UIImage> unseenCopy(const UIImage& image) {
    const CGImageRef& cg = image.CGImage();
    auto copy = std::make_shared<const CGImage>(
        CGImage::Format{cg->width(), cg->height(), cg->bytesPerRow(), cg->layout()},
        std::shared_ptr<const uint8_t>(cg, cg->bytes().data()), cg->bytes().size(), true);
    return UIImage::imageWithCGImage(copy, image.scale(), image.imageOrientation());
}

} // namespace bench_support
