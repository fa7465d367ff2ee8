#include "platform/graphics/JpegScale.h"

#include <memory>
#include <turbojpeg.h>

namespace {

size_t scaled(size_t side, int denominator) {
    return (side + size_t(denominator) - 1) / size_t(denominator);
}

} // namespace

std::optional<JpegHeader> readJpegHeader(std::span<const uint8_t> bytes) {
    std::unique_ptr<void, decltype(&tjDestroy)> handle(tjInitDecompress(), &tjDestroy);
    if (!handle) return std::nullopt;
    int width = 0, height = 0, subsampling = 0, colorspace = 0;
    if (tjDecompressHeader3(handle.get(), bytes.data(), bytes.size(), &width, &height, &subsampling,
                            &colorspace) != 0)
        return std::nullopt;
    return JpegHeader{size_t(width), size_t(height)};
}

int jpegScaleDenominator(JpegHeader header, size_t minWidth, size_t minHeight) {
    for (int denominator : {8, 4, 2})
        if (scaled(header.width, denominator) >= minWidth && scaled(header.height, denominator) >= minHeight)
            return denominator;
    return 1;
}
