#pragma once

#include "platform/graphics/CGImage.h"
#include "platform/graphics/UIImageOrientation.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// JPEG and PNG from untrusted bytes. Decoded layouts: JPEG colour XRGB, JPEG gray Gray;
// PNG opaque colour XRGB, opaque gray Gray, anything with alpha RGBA premultiplied.
// The bitmap is kept as stored; a JPEG's EXIF orientation comes back beside it.
class ImageCodec {
public:
    static constexpr uint64_t kMaxPixels = 100'000'000;
    static constexpr uint64_t kMaxFileBytes = 256u << 20;
    // Also bounded by the 32767 pixels per side that drawing can address.
    static bool withinLimits(uint64_t width, uint64_t height, uint64_t maxPixels = kMaxPixels);

    struct Decoded {
        CGImageRef image;
        UIImageOrientation orientation = UIImageOrientation::Up;
    };

    // None for anything broken, truncated, not JPEG or PNG, or over kMaxPixels.
    static std::optional<Decoded> decode(std::span<const uint8_t> bytes, uint64_t maxPixels = kMaxPixels);
    static std::optional<Decoded> decodeFile(const std::string& path);

    // quality 1..100, 4:4:4, gray images as gray JPEG; alpha is dropped (premultiplied over black).
    static std::optional<std::vector<uint8_t>> encodeJPEG(const CGImage& image, int quality);
    static std::optional<std::vector<uint8_t>> encodePNG(const CGImage& image);
};
