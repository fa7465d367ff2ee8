#include "platform/graphics/ScaledImageDecoder.h"

#include "platform/graphics/ExifOrientation.h"
#include "platform/graphics/JpegCodec.h"
#include "platform/graphics/JpegScale.h"

#include <cmath>
#include <new>
#include <utility>

namespace {

std::optional<ImageCodec::Decoded> decodeScaled(std::span<const uint8_t> bytes, JpegHeader header, CGSize box,
                                                ImageFitMode mode, uint64_t maxPixels) {
    const UIImageOrientation orientation = exifOrientation(bytes);
    const CGSize displayed =
        UIImageOrientationSwappedSize({CGFloat(header.width), CGFloat(header.height)}, orientation);
    const CGSize needed = UIImageOrientationSwappedSize(fittedSize(displayed, box, mode), orientation);
    const int denominator =
        jpegScaleDenominator(header, size_t(std::ceil(needed.width)), size_t(std::ceil(needed.height)));
    CGImageRef image = decodeJpeg(bytes, maxPixels, denominator);
    if (!image) return std::nullopt;
    return ImageCodec::Decoded{std::move(image), orientation};
}

} // namespace

std::optional<ImageCodec::Decoded> ScaledImageDecoder::decode(std::span<const uint8_t> bytes, CGSize box,
                                                              ImageFitMode mode, uint64_t maxPixels) {
    try {
        if (const auto header = readJpegHeader(bytes))
            return decodeScaled(bytes, *header, box, mode, maxPixels);
    } catch (const std::bad_alloc&) {
        return std::nullopt; // within the pixel limit but more than memory allows: as broken
    }
    return ImageCodec::decode(bytes, maxPixels);
}
