#pragma once

#include "platform/graphics/PixelLayout.h"
#include "platform/graphics/UIImageOrientation.h"

// Fills dest, a BGRA bitmap (Cairo's premultiplied ARGB32), with the stored picture turned and
// mirrored as its orientation shows it, resampled by the tent filter of TentFootprints. One pass
// reads the stored rows and writes dest's pixels in their final layout and place, on a few
// threads: nothing of the stored size is made on the way, so a photo much larger than dest costs
// little more than reading it once.
void reduceUprightInto(const BitmapView& dest, const BitmapView& stored, UIImageOrientation orientation);
