#pragma once

#include "platform/graphics/CGGeometry.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

class PHAsset;
class PHImageRequestOptions;
class UIImage;

using PHImageRequestID = int32_t;
// Asks for the picture at the size it was taken.
inline constexpr CGSize PHImageManagerMaximumSize{-1, -1};

// Raw values as the platform numbers them.
enum class PHImageContentMode : int { AspectFit = 0, AspectFill = 1 };

// Loads the pictures of assets at the size a screen needs: a sized request comes upright, from
// the desktop's thumbnail cache or a scaled decode; the full size keeps its orientation.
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

private:
    std::atomic<PHImageRequestID> nextRequestID_{1};
};
