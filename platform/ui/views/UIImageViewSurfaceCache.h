#pragma once

#include "platform/graphics/UIImage.h"

#include <cairo.h>
#include <cstddef>

// Draws UIImages with Cairo, quickly on redraws: the image's pixels as a Cairo surface and
// the image already turned upright and downscaled (with a good filter) to the size it
// takes on the device are cached, least recently used first out. Main thread only.
class UIImageViewSurfaceCache {
public:
    // Draws the image, as displayed (orientation applied), stretched into rect through cr's
    // current matrix. The edges of rect follow cr's antialias setting.
    static void drawImage(cairo_t* cr, const UIImage& image, const CGRect& rect);

    // The stored pixels as an ARGB32 surface (a new reference), or null for an image
    // without a bitmap.
    static cairo_surface_t* sourceSurface(const CGImageRef& image);
    static void clear();
    static size_t scaledSurfaceCount();
    static void setBudgetBytes(size_t bytes);
};
