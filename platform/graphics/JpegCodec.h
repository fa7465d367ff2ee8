#pragma once

#include "platform/graphics/CGImage.h"

#include <optional>
#include <span>
#include <vector>

// TurboJPEG: colour decodes to XRGB, gray to Gray. Null for broken, truncated, CMYK or too
// large data.
CGImageRef decodeJpeg(std::span<const uint8_t> bytes, uint64_t maxPixels);
std::optional<std::vector<uint8_t>> encodeJpeg(const CGImage& image, int quality);
