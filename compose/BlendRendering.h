#pragma once

#include "platform/coreimage/CIImage.h"
#include "platform/graphics/UIImage.h"

#include <memory>

// The pictures of the blend tool: the mix of two pictures and a library photo brought to the
// size it is blended at.

// "CIMix" of input over background by amount: 0 the background alone, 1 the input alone. The
// background itself when there is no input or the filter yields no image.
CIImageRef blendImages(const CIImageRef& background, const CIImageRef& input, double amount);

// The blend of the two bitmaps as stored (neither scale nor orientation applied, neither scaled
// to the other, both from the bottom-left corner) rendered over its whole extent into a new
// image of scale 1. Null when either picture has no bitmap or the render fails.
std::shared_ptr<UIImage> renderedBlend(const UIImage& first, const UIImage& second, float amount);

// The picture as displayed, redrawn so that its longer side is 1024 pixels (enlarged or
// reduced, the other side in proportion, at least one pixel), scale 1, orientation up. Null
// for a picture without a bitmap or without area.
std::shared_ptr<UIImage> imageSizedForBlend(const UIImage& picked);
