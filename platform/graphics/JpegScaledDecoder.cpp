#include "platform/graphics/JpegScaledDecoder.h"

#include "platform/graphics/ImageCodec.h"

#include <cstring>
#include <memory>
#include <turbojpeg.h>

namespace {

using Decompressor = std::unique_ptr<void, decltype(&tjDestroy)>;

struct Header {
    int width = 0, height = 0, subsampling = 0, colorspace = 0;
};

std::optional<Header> parseHeader(tjhandle handle, std::span<const uint8_t> bytes) {
    Header h;
    if (tjDecompressHeader3(handle, bytes.data(), bytes.size(), &h.width, &h.height, &h.subsampling,
                            &h.colorspace) != 0)
        return std::nullopt;
    return h;
}

size_t scaled(size_t side, int denominator) {
    return (side + size_t(denominator) - 1) / size_t(denominator);
}

// libjpeg fills a cut-off stream with gray and only warns: a truncated file counts as broken.
bool decodeFailed(tjhandle handle) {
    return tjGetErrorCode(handle) == TJERR_FATAL ||
           std::strstr(tjGetErrorStr2(handle), "Premature end of JPEG file") != nullptr;
}

} // namespace

std::optional<JpegHeader> readJpegHeader(std::span<const uint8_t> bytes) {
    Decompressor handle(tjInitDecompress(), &tjDestroy);
    if (!handle) return std::nullopt;
    const auto header = parseHeader(handle.get(), bytes);
    if (!header) return std::nullopt;
    return JpegHeader{size_t(header->width), size_t(header->height)};
}

int jpegScaleDenominator(JpegHeader header, size_t minWidth, size_t minHeight) {
    for (int denominator : {8, 4, 2})
        if (scaled(header.width, denominator) >= minWidth && scaled(header.height, denominator) >= minHeight)
            return denominator;
    return 1;
}

CGImageRef decodeJpegScaled(std::span<const uint8_t> bytes, uint64_t maxPixels, int denominator) {
    Decompressor handle(tjInitDecompress(), &tjDestroy);
    if (!handle) return nullptr;
    const auto header = parseHeader(handle.get(), bytes);
    if (!header || !ImageCodec::withinLimits(header->width, header->height, maxPixels) ||
        header->colorspace == TJCS_CMYK || header->colorspace == TJCS_YCCK)
        return nullptr;
    const size_t width = scaled(header->width, denominator), height = scaled(header->height, denominator);
    const bool gray = header->colorspace == TJCS_GRAY;
    const size_t bytesPerRow = gray ? (width + 3) / 4 * 4 : width * 4;
    auto pixels = std::make_shared<std::vector<uint8_t>>(bytesPerRow * height);
    // TurboJPEG picks the scale whose result fits the given size: exactly the one asked for.
    if (tjDecompress2(handle.get(), bytes.data(), bytes.size(), pixels->data(), int(width), int(bytesPerRow),
                      int(height), gray ? TJPF_GRAY : TJPF_XRGB, TJFLAG_LIMITSCANS) != 0 &&
        decodeFailed(handle.get()))
        return nullptr;
    const CGImage::Format format{width, height, bytesPerRow,
                                 gray ? CGPixelLayout::Gray : CGPixelLayout::XRGB};
    return std::make_shared<const CGImage>(format, std::move(pixels), true);
}
