#pragma once

#include "platform/graphics/CGGeometry.h"
#include "platform/graphics/UIImage.h"

#include <memory>

class PHAsset;

// The asset's picture as the photo library delivers it to a synchronous request at targetSize
// (pixels; PHImageManagerMaximumSize for the size it was taken), aspect fit, nothing else set.
// Loaded before this returns; null when the library gives none.
std::shared_ptr<UIImage> requestAssetImageNow(const std::shared_ptr<PHAsset>& asset, CGSize targetSize);
