#include "common/AssetImageRequest.h"

#include "platform/photos/PHImageManager.h"
#include "platform/photos/PHImageRequestOptions.h"

std::shared_ptr<UIImage> requestAssetImageNow(const std::shared_ptr<PHAsset>& asset, CGSize targetSize) {
    auto options = std::make_shared<PHImageRequestOptions>();
    options->synchronous = true;
    std::shared_ptr<UIImage> result;
    PHImageManager::defaultManager().requestImageForAsset(
        asset, targetSize, PHImageContentMode::AspectFit, options,
        [&result](std::shared_ptr<UIImage> image) { result = std::move(image); });
    return result;
}
