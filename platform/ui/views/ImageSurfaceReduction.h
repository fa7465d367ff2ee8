#pragma once

#include "platform/graphics/CGImage.h"
#include "platform/graphics/PixelLayout.h"

#include <cairo.h>

// The pixel work behind the views' surfaces: Cairo ARGB32 surfaces (premultiplied B G R A)
// whose pixels are read and written directly, and made straight from an image's stored bytes,
// on a few threads. A large photo drawn small never needs a full-size copy.

// A new clear surface of width x height, or null when Cairo cannot make one.
cairo_surface_t* newImageSurface(int width, int height);
// An image surface's pixels, flushed for reading or writing; who writes marks the surface
// dirty after.
BitmapView bitmapOf(cairo_surface_t* surface);

// From here on, each returns a new surface, or null when it cannot be made.
// The stored pixels, as they are.
cairo_surface_t* cairoSurfaceFromImage(const CGImage& image);
// The stored pixels averaged over blocks of 2^level pixels a side (level 1 and up).
cairo_surface_t* cairoLevelSurface(const CGImage& image, int level);
