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
        return path.empty() ? nullptr : AssetImageLoader::load(path, targetSize, fitModeOf(contentMode));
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
