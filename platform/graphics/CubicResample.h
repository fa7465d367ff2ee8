#pragma once

#include "platform/graphics/PixelLayout.h"

// Where dest pixels lie along one axis: dest position = source position * scale + offset, both
// measured in pixels from the picture's edge (scale may be negative for a mirrored axis).
struct AxisMap {
    double scale = 1;
    double offset = 0;
};

// Fills box of dest with source resampled by a separable Mitchell-Netravali cubic, in two passes:
// rows, then columns. Enlarged edges come out smooth where bilinear interpolation shows the source's
// pixel grid as steps and kinks. Outside the source its edge pixels repeat. Source and dest must share
// one layout; premultiplied pixels are kept valid (no colour above its alpha).
void cubicResample(const BitmapView& source, const BitmapView& dest, PixelBox box, AxisMap x, AxisMap y);
