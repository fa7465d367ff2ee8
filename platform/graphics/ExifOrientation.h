#pragma once

#include "platform/graphics/UIImageOrientation.h"

#include <cstdint>
#include <span>

// The EXIF Orientation tag of a JPEG as the image's orientation; Up when absent or invalid.
UIImageOrientation exifOrientation(std::span<const uint8_t> jpeg);
// EXIF values 1..8; anything else is Up.
UIImageOrientation orientationFromExif(int value);
// The EXIF value 1..8 of an orientation.
int exifValue(UIImageOrientation orientation);
