#include "platform/photos/PHImageManager.h"

#include "platform/dispatch/DispatchQueue.h"
#include "platform/graphics/UIImage.h"
#include "platform/photos/AssetImageLoader.h"
#include "platform/photos/PHAsset.h"
#include "platform/photos/PHImageRequestOptions.h"

namespace {

ImageFitMode fitModeOf(PHImageContentMode mode) {
    return mode == PHImageContentMode::AspectFill ? ImageFitMode::AspectFill : ImageFitMode::AspectFit;
}

} // namespace

std::shared_ptr<UIImage> PHImageManager::load(const std::string& path, CGSize targetSize,
                                              PHImageContentMode contentMode) {
    if (path.empty()) return nullptr;
    const ImageFitMode mode = fitModeOf(contentMode);
    const bool fullSize = targetSize.width < 0 || targetSize.height < 0;
    // Full-size pictures are far too large to keep around.
    const auto key = fullSize ? std::nullopt : RecentImageCache::keyFor(path, targetSize, mode);
    if (!key) return AssetImageLoader::load(path, targetSize, mode);
    if (auto recent = recentImages_.find(*key)) return *recent;
    auto image = AssetImageLoader::load(path, targetSize, mode);
    recentImages_.insert(*key, image);
    return image;
}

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
    auto load = [this, path, targetSize, contentMode] { return this->load(path, targetSize, contentMode); };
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
