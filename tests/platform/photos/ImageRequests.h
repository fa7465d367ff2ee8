#pragma once

#include "platform/graphics/CGGeometry.h"
#include "platform/photos/PHImageManager.h"

#include <memory>
#include <string>

class PHAsset;
class UIImage;

// A library asset for the file at path; its date plays no part in image requests.
std::shared_ptr<PHAsset> assetAt(const std::string& path);

// What the default manager answers to a synchronous request; the answer must come before the
// request returns.
std::shared_ptr<UIImage> requestNow(const std::shared_ptr<PHAsset>& asset, CGSize size,
                                    PHImageContentMode mode = PHImageContentMode::AspectFit);
