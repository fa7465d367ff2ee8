#pragma once

#include "platform/graphics/CGGeometry.h"
#include "platform/photos/RecentImageCache.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class PHAsset;
class PHImageRequestOptions;
class UIImage;

using PHImageRequestID = int32_t;
// Asks for the picture at the size it was taken.
inline constexpr CGSize PHImageManagerMaximumSize{-1, -1};

// Raw values as the platform numbers them.
enum class PHImageContentMode : int { AspectFit = 0, AspectFill = 1 };

// Loads the pictures of assets at the size a screen needs: a sized request comes upright, from
// the desktop's thumbnail cache or a scaled decode; the full size keeps its orientation. The
// outcomes of recent sized requests are kept decoded (about 64 MB of them), so grids that ask for
// the same thumbnails again get them at once.
class PHImageManager {
public:
    // Null when the file is gone, unreadable, broken or too large.
    using ResultHandler = std::function<void(std::shared_ptr<UIImage> result)>;

    static PHImageManager& defaultManager();

    // targetSize is in pixels. Aspect fit fits the picture inside it, aspect fill covers it;
    // pictures are made smaller, never larger. Options may be null (asynchronous).
    PHImageRequestID requestImageForAsset(const std::shared_ptr<PHAsset>& asset, CGSize targetSize,
                                          PHImageContentMode contentMode,
                                          const std::shared_ptr<PHImageRequestOptions>& options,
                                          ResultHandler resultHandler);

    // Drops what recent sized requests left in memory.
    void forgetRecentImages() { recentImages_.removeAll(); }

    static constexpr size_t kRecentImageBytes = 64u << 20;

private:
    std::shared_ptr<UIImage> load(const std::string& path, CGSize targetSize, PHImageContentMode contentMode);

    std::atomic<PHImageRequestID> nextRequestID_{1};
    RecentImageCache recentImages_{kRecentImageBytes};
};
