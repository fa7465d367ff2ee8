#pragma once

#include "platform/graphics/CGImage.h"

#include <cairo.h>

// The pixel work behind the image views' surfaces: Cairo ARGB32 surfaces (premultiplied
// B G R A) made straight from an image's stored bytes, on a few threads. A large photo drawn
// small never needs a full-size copy. Each returns a new surface, or null when it cannot be made.

// The stored pixels, as they are.
cairo_surface_t* cairoSurfaceFromImage(const CGImage& image);
// The stored pixels averaged over blocks of 2^level pixels a side (level 1 and up).
cairo_surface_t* cairoLevelSurface(const CGImage& image, int level);
