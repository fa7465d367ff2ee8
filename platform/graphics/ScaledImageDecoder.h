#pragma once

#include "platform/graphics/ImageCodec.h"
#include "platform/graphics/ImageFitting.h"

#include <optional>
#include <span>

// Decodes no more of a picture than the size it will be shown at needs: a JPEG at the smallest
// of the 1/8, 1/4 and 1/2 scales that still covers that size, with its EXIF orientation taken
// into account; a PNG whole. Same decoder, layouts, orientation, limits and refusals as
// ImageCodec::decode.
class ScaledImageDecoder {
public:
    // At least fittedSize(displayed size, box, mode) as displayed, or the whole picture.
    static std::optional<ImageCodec::Decoded> decode(std::span<const uint8_t> bytes, CGSize box,
                                                     ImageFitMode mode,
                                                     uint64_t maxPixels = ImageCodec::kMaxPixels);
};
