#pragma once

#include "platform/graphics/CGImage.h"
#include "platform/graphics/UIImageOrientation.h"

// The stored bitmap turned and mirrored as its orientation shows it, drawn at width x height
// with the prefiltered reduction of CGContext (no aliasing when much smaller). Opaque pictures
// come back XRGB, others RGBA premultiplied. Null when the bitmap can't be had.
CGImageRef drawUpright(const CGImage& stored, UIImageOrientation orientation, size_t width, size_t height);

// The bitmap as displayed at its own size: itself when it is upright already.
CGImageRef uprightBitmap(const CGImageRef& stored, UIImageOrientation orientation);
