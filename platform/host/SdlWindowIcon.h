#pragma once

#include "platform/graphics/CGImage.h"

#include <SDL.h>
#include <memory>

struct SdlSurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SdlSurfacePtr = std::unique_ptr<SDL_Surface, SdlSurfaceDeleter>;

// A window icon from a bitmap of any supported layout: an SDL surface of the same size in
// straight (not premultiplied) alpha, memory R G B A, as window systems take icons. Null for a
// null image, or when SDL has no memory for it.
SdlSurfacePtr makeSdlIconSurface(const CGImageRef& image);
