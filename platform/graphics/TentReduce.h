#pragma once

#include "platform/graphics/PixelLayout.h"

// Shrinks source to width x height (each no larger than the source's) with a separable tent
// filter as wide as two target pixels: fine patterns fade to their mean instead of aliasing.
// Works on the stored bytes, so premultiplied pixels stay correct.
OwnedBitmap tentReduce(const BitmapView& source, size_t width, size_t height);
