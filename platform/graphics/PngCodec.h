#pragma once

#include "platform/graphics/CGImage.h"

#include <optional>
#include <span>
#include <vector>

// libpng: opaque colour decodes to XRGB, opaque gray to Gray, anything with alpha to RGBA
// premultiplied. Null for broken, truncated or too large data.
CGImageRef decodePng(std::span<const uint8_t> bytes, uint64_t maxPixels);
std::optional<std::vector<uint8_t>> encodePng(const CGImage& image);
