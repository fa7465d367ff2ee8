#pragma once

#include "platform/graphics/CGGeometry.h"
#include "platform/graphics/ImageFitting.h"

#include <memory>
#include <string>

class UIImage;

// Loads the picture of a photo library file for an image request. The full size is decoded
// whole. A sized request is served from the desktop's thumbnail cache when it holds a thumbnail
// of this version of the file that is large enough; otherwise the file is decoded at the
// smallest scale that covers the request, and the upright result goes into the cache off the
// caller's thread, for this application and the desktop's other tools alike.
class AssetImageLoader {
public:
    // Null when the file is gone, unreadable, broken or too large. targetSize with a negative
    // side asks for the full size; pictures are never made larger than they are.
    static std::shared_ptr<UIImage> load(const std::string& path, CGSize targetSize, ImageFitMode mode);
    // Returns once every thumbnail queued so far is written.
    static void waitForThumbnailWrites();
};
