#include "platform/photos/PHImageManager.h"

#include "platform/dispatch/DispatchQueue.h"
#include "platform/graphics/ImageCodec.h"
#include "platform/graphics/UIGraphics.h"
#include "platform/graphics/UIImage.h"
#include "platform/photos/PHAsset.h"
#include "platform/photos/PHImageRequestOptions.h"

#include <algorithm>
#include <cmath>

namespace {

// The factor that brings the displayed size to the target; 1 for the full size.
CGFloat scaleFor(CGSize displayed, CGSize target, PHImageContentMode mode) {
    if (target.width < 0 || target.height < 0) return 1;
    if (displayed.width <= 0 || displayed.height <= 0) return 1;
    CGFloat across = target.width / displayed.width;
    CGFloat down = target.height / displayed.height;
    return mode == PHImageContentMode::AspectFill ? std::max(across, down) : std::min(across, down);
}

// Drawn upright at the new size, so the result's orientation is up.
std::shared_ptr<UIImage> redraw(const std::shared_ptr<UIImage>& image, CGSize size) {
    UIGraphicsBeginImageContextWithOptions(size, false, 1.0);
    image->drawInRect(CGRectMake(0, 0, size.width, size.height));
    auto result = UIGraphicsGetImageFromCurrentImageContext();
    UIGraphicsEndImageContext();
    return result;
}

std::shared_ptr<UIImage> loadImage(const std::string& path, CGSize targetSize,
                                   PHImageContentMode contentMode) {
    auto decoded = ImageCodec::decodeFile(path);
    if (!decoded) return nullptr;
    auto image = UIImage::imageWithCGImage(decoded->image, 1.0, decoded->orientation);
    const CGSize displayed = image->size();
    const CGFloat scale = scaleFor(displayed, targetSize, contentMode);
    if (scale >= 1) return image; // never made larger than it was taken
    const CGSize size{std::max<CGFloat>(1, std::round(displayed.width * scale)),
                      std::max<CGFloat>(1, std::round(displayed.height * scale))};
    return redraw(image, size);
}

} // namespace

PHImageManager& PHImageManager::defaultManager() {
    static PHImageManager manager;
    return manager;
}

PHImageRequestID PHImageManager::requestImageForAsset(const std::shared_ptr<PHAsset>& asset,
                                                      CGSize targetSize, PHImageContentMode contentMode,
                                                      const std::shared_ptr<PHImageRequestOptions>& options,
                                                      ResultHandler resultHandler) {
    const PHImageRequestID requestID = nextRequestID_++;
    const std::string path = asset ? asset->filePath() : std::string();
    auto load = [path, targetSize, contentMode] {
        return path.empty() ? nullptr : loadImage(path, targetSize, contentMode);
    };
    if (options && options->synchronous) {
        auto image = load();
        if (resultHandler) resultHandler(image);
        return requestID;
    }
    DispatchQueue::global(DispatchQoS::UserInitiated)->async([load, resultHandler] {
        auto image = load();
        if (resultHandler) DispatchQueue::main()->async([resultHandler, image] { resultHandler(image); });
    });
    return requestID;
}
