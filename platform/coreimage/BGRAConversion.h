#pragma once

#include "platform/graphics/CGImage.h"

#include <cstddef>
#include <cstdint>

// Every recipe works in premultiplied B G R A bytes, the layout Cairo draws fastest.
inline constexpr CGPixelLayout kCIWorkingLayout = CGPixelLayout::BGRA;
inline constexpr size_t kCIBytesPerPixel = 4;

// count pixels of a row in layout into out as premultiplied B G R A; layouts without alpha
// become opaque.
void convertToBGRA(CGPixelLayout layout, const uint8_t* in, size_t count, uint8_t* out);
