#include "tests/platform/photos/ImageRequests.h"

#include "platform/graphics/UIImage.h"
#include "platform/photos/PHAsset.h"
#include "platform/photos/PHImageRequestOptions.h"

#include <gtest/gtest.h>

std::shared_ptr<PHAsset> assetAt(const std::string& path) {
    return std::make_shared<PHAsset>(path, NSDate::dateWithTimeIntervalSince1970(0));
}

std::shared_ptr<UIImage> requestNow(const std::shared_ptr<PHAsset>& asset, CGSize size,
                                    PHImageContentMode mode) {
    auto options = std::make_shared<PHImageRequestOptions>();
    options->synchronous = true;
    std::shared_ptr<UIImage> result;
    bool called = false;
    PHImageManager::defaultManager().requestImageForAsset(asset, size, mode, options,
                                                          [&](std::shared_ptr<UIImage> image) {
                                                              called = true;
                                                              result = std::move(image);
                                                          });
    EXPECT_TRUE(called);
    return result;
}
