#pragma once

#include "platform/graphics/UIImage.h"
#include "platform/ui/views/UIColor.h"

#include <memory>

// An image of the given size (points, at the main screen's scale) filled with the colour.
// Null for a size without pixels.
std::shared_ptr<UIImage> solidColorImage(const UIColor& color, CGSize size);
