#pragma once

#include "platform/graphics/CGAffineTransform.h"
#include "platform/graphics/CGContext.h"
#include "platform/graphics/PixelLayout.h"

#include <pixman.h>

struct CompositeOptions {
    CGInterpolationQuality quality = kCGInterpolationDefault;
    bool shouldInterpolate = true;
    pixman_op_t op = PIXMAN_OP_OVER;
};

// Draws source into dest; sourceToDest maps source pixels to dest pixels (both top-left origin,
// y down). Reductions are prefiltered, so large downscales don't alias.
void compositeImage(const BitmapView& dest, const BitmapView& source, const CGAffineTransform& sourceToDest,
                    const CompositeOptions& options);
