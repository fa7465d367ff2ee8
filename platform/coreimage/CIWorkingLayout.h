#pragma once

#include "platform/graphics/CGImage.h"

#include <cstddef>

// Every recipe works in premultiplied B G R A bytes, the layout Cairo draws fastest.
inline constexpr CGPixelLayout kCIWorkingLayout = CGPixelLayout::BGRA;
inline constexpr size_t kCIBytesPerPixel = 4;
