#pragma once

#include "platform/foundation/NSObject.h"
#include "platform/graphics/CGGeometry.h"
#include "platform/graphics/UIImage.h"

#include <memory>
#include <string>

class PHAsset;

// Helpers that need no instance.
class CommonUtils : public NSObject {
public:
    // Makes the folder Documents/<folderName> when nothing is there (no intermediate folders).
    // A failure is printed and goes no further.
    static void createFolder(const std::string& folderName);
    // The asset's picture fitted into width x height pixels, loaded before this returns. The
    // placeholder when the library gives none; an empty image when that is missing too.
    static std::shared_ptr<UIImage> imageForAsset(const std::shared_ptr<PHAsset>& asset, CGFloat width,
                                                  CGFloat height);
};
