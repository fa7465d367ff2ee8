#pragma once

#include "platform/graphics/CGImage.h"

#include <cstdint>
#include <optional>
#include <span>

// TurboJPEG decoding at a reduced scale: the DCT is cut short, so a 1/8 decode does a fraction
// of the work of a full one, and every output pixel is the mean of its block.
struct JpegHeader {
    size_t width = 0, height = 0;
};

// None for data that is not a JPEG TurboJPEG can read.
std::optional<JpegHeader> readJpegHeader(std::span<const uint8_t> bytes);

// The smallest of the scales 1/8, 1/4, 1/2 and 1 whose result still has at least minWidth x
// minHeight pixels (stored orientation), as its denominator.
int jpegScaleDenominator(JpegHeader header, size_t minWidth, size_t minHeight);

// Colour decodes to XRGB, gray to Gray, each side rounded up. The limits apply to the full
// size, as for a whole decode. Null for broken, truncated, CMYK or too large data.
CGImageRef decodeJpegScaled(std::span<const uint8_t> bytes, uint64_t maxPixels, int denominator);
