#include "platform/photos/AssetImageLoader.h"

#include "platform/foundation/FileManager.h"
#include "platform/graphics/ScaledImageDecoder.h"
#include "platform/graphics/ThumbnailCache.h"
#include "platform/graphics/UIImage.h"
#include "platform/graphics/UprightDrawing.h"

#include <algorithm>
#include <optional>

namespace {

CGSize sizeOf(const CGImage& image) {
    return {CGFloat(image.width()), CGFloat(image.height())};
}

// The upright picture at the size the request fits it to; the picture itself when that is
// its own size.
std::shared_ptr<UIImage> fitted(const CGImageRef& upright, CGSize target, ImageFitMode mode) {
    const CGSize size = fittedSize(sizeOf(*upright), target, mode);
    if (size == sizeOf(*upright)) return UIImage::imageWithCGImage(upright);
    return UIImage::imageWithCGImage(
        drawUpright(*upright, UIImageOrientation::Up, size_t(size.width), size_t(size.height)));
}

// Read here, not by the codec: a pipe under a picture's name must not block the request.
Result<std::vector<uint8_t>> readPicture(const std::string& path) {
    return FileManager::defaultManager().readFile(path, ImageCodec::kMaxFileBytes);
}

std::optional<ImageCodec::Decoded> decodeFile(const std::string& path, CGSize target, ImageFitMode mode) {
    const auto bytes = readPicture(path);
    return bytes ? ScaledImageDecoder::decode(*bytes, target, mode) : std::nullopt;
}

std::shared_ptr<UIImage> loadWhole(const std::string& path) {
    const auto bytes = readPicture(path);
    const auto decoded = bytes ? ImageCodec::decode(*bytes) : std::nullopt;
    return decoded ? UIImage::imageWithCGImage(decoded->image, 1.0, decoded->orientation) : nullptr;
}

std::shared_ptr<UIImage> loadSized(const std::string& path, CGSize target, ImageFitMode mode) {
    // Taken before reading: a file written meanwhile leaves a thumbnail that is already stale.
    const auto source = ThumbnailCache::sourceOf(path);
    if (!source) return nullptr;
    const ThumbnailCache cache = ThumbnailCache::forCurrentUser();
    const auto size = ThumbnailCache::classCovering(std::max(target.width, target.height));
    const CGImageRef cached = size ? cache.find(*source, *size) : nullptr;
    if (cached && fitScale(sizeOf(*cached), target, mode) <= 1) return fitted(cached, target, mode);

    const auto decoded = decodeFile(path, target, mode);
    if (!decoded) return nullptr;
    // Too large a request for any thumbnail: the whole picture as it is, like the full size.
    if (!size) {
        const auto whole = UIImage::imageWithCGImage(decoded->image, 1.0, decoded->orientation);
        if (fittedSize(whole->size(), target, mode) == whole->size()) return whole;
    }
    const CGImageRef upright = uprightBitmap(decoded->image, decoded->orientation);
    if (!upright) return nullptr;
    // A trusted thumbnail too small for this request is replaced only by a larger one: small
    // pictures have small thumbnails.
    const bool better = !cached || std::max(upright->width(), upright->height()) >
                                       std::max(cached->width(), cached->height());
    if (size && better) cache.storeLater(*source, *size, upright);
    return fitted(upright, target, mode);
}

} // namespace

std::shared_ptr<UIImage> AssetImageLoader::load(const std::string& path, CGSize targetSize,
                                                ImageFitMode mode) {
    if (targetSize.width < 0 || targetSize.height < 0) return loadWhole(path);
    return loadSized(path, targetSize, mode);
}

void AssetImageLoader::waitForThumbnailWrites() {
    ThumbnailCache::waitForPendingStores();
}
