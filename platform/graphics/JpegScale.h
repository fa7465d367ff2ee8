#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

// The scale a JPEG is decoded at (decodeJpeg): 1/8, 1/4 or 1/2 cut the DCT short, so a 1/8
// decode does a fraction of the work of a full one.
struct JpegHeader {
    size_t width = 0, height = 0;
};

// None for data that is not a JPEG TurboJPEG can read.
std::optional<JpegHeader> readJpegHeader(std::span<const uint8_t> bytes);

// The smallest of the scales 1/8, 1/4, 1/2 and 1 whose result still has at least minWidth x
// minHeight pixels (stored orientation), as its denominator.
int jpegScaleDenominator(JpegHeader header, size_t minWidth, size_t minHeight);
