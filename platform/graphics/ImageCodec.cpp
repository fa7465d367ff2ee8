#include "platform/graphics/ImageCodec.h"

#include "platform/foundation/RegularFile.h"
#include "platform/graphics/ExifOrientation.h"
#include "platform/graphics/JpegCodec.h"
#include "platform/graphics/PngCodec.h"

#include <algorithm>
#include <new>

namespace {

constexpr uint8_t kJpegMagic[] = {0xFF, 0xD8, 0xFF};
constexpr uint8_t kPngMagic[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

bool startsWith(std::span<const uint8_t> bytes, std::span<const uint8_t> magic) {
    return bytes.size() >= magic.size() && std::equal(magic.begin(), magic.end(), bytes.begin());
}

} // namespace

bool ImageCodec::withinLimits(uint64_t width, uint64_t height, uint64_t maxPixels) {
    return width > 0 && height > 0 && width <= 32767 && height <= 32767 && width * height <= maxPixels;
}

std::optional<ImageCodec::Decoded> ImageCodec::decode(std::span<const uint8_t> bytes, uint64_t maxPixels) {
    try {
        if (startsWith(bytes, kJpegMagic)) {
            CGImageRef image = decodeJpeg(bytes, maxPixels);
            if (image) return Decoded{std::move(image), exifOrientation(bytes)};
        } else if (startsWith(bytes, kPngMagic)) {
            CGImageRef image = decodePng(bytes, maxPixels);
            if (image) return Decoded{std::move(image), UIImageOrientation::Up};
        }
    } catch (const std::bad_alloc&) {
        // Within the pixel limit but more than memory allows: as broken.
    }
    return std::nullopt;
}

std::optional<ImageCodec::Decoded> ImageCodec::decodeFile(const std::string& path) {
    try {
        const auto bytes = readRegularFile(path, kMaxFileBytes);
        return bytes ? decode(*bytes) : std::nullopt;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

std::optional<std::vector<uint8_t>> ImageCodec::encodeJPEG(const CGImage& image, int quality) {
    try {
        return encodeJpeg(image, std::clamp(quality, 1, 100));
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

std::optional<std::vector<uint8_t>> ImageCodec::encodePNG(const CGImage& image) {
    try {
        return encodePng(image);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}
