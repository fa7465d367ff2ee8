#pragma once

#include "platform/graphics/CGImage.h"

#include <cstddef>
#include <cstdint>

// count pixels of a row in layout into out as premultiplied B G R A (Cairo's ARGB32); layouts
// without alpha become opaque. in and out may be the same row, except for Gray.
void convertToBGRA(CGPixelLayout layout, const uint8_t* in, size_t count, uint8_t* out);
