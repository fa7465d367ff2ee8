#pragma once

#include "platform/graphics/CGImage.h"

#include <optional>
#include <span>
#include <vector>

// Colour decodes to XRGB, gray to Gray, at 1/scaleDenominator of the size (1, 2, 4 or 8; each
// side rounded up). The limits apply to the full size. Null for broken, truncated, CMYK or too
// large data, whatever the scale.
CGImageRef decodeJpeg(std::span<const uint8_t> bytes, uint64_t maxPixels, int scaleDenominator = 1);
std::optional<std::vector<uint8_t>> encodeJpeg(const CGImage& image, int quality);
