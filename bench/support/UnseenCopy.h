#pragma once

#include "platform/graphics/UIImage.h"

#include <memory>

namespace bench_support {

// The same pixels under a new image, so that no cache has seen it yet.
std::shared_ptr<UIImage> unseenCopy(const UIImage& image);

} // namespace bench_support
