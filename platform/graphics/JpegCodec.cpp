#include "platform/graphics/JpegCodec.h"

#include "platform/graphics/ImageCodec.h"

#include <cstring>
#include <memory>
#include <turbojpeg.h>

namespace {

using Handle = std::unique_ptr<void, decltype(&tjDestroy)>;

// libjpeg fills a cut-off stream with gray and only warns; a truncated file is broken for us.
bool isFatal(tjhandle handle) {
    return tjGetErrorCode(handle) == TJERR_FATAL ||
           std::strstr(tjGetErrorStr2(handle), "Premature end of JPEG file") != nullptr;
}

int encodeFormat(CGPixelLayout layout) {
    switch (layout) {
    case CGPixelLayout::XRGB:
        return TJPF_XRGB;
    case CGPixelLayout::Gray:
        return TJPF_GRAY;
    case CGPixelLayout::BGRA:
        return TJPF_BGRX;
    case CGPixelLayout::RGBA:
        return TJPF_RGBX;
    }
    return TJPF_XRGB;
}

} // namespace

CGImageRef decodeJpeg(std::span<const uint8_t> bytes, uint64_t maxPixels) {
    Handle handle(tjInitDecompress(), &tjDestroy);
    if (!handle) return nullptr;
    int width = 0, height = 0, subsampling = 0, colorspace = 0;
    if (tjDecompressHeader3(handle.get(), bytes.data(), bytes.size(), &width, &height, &subsampling,
                            &colorspace) != 0)
        return nullptr;
    if (!ImageCodec::withinLimits(width, height, maxPixels) || colorspace == TJCS_CMYK ||
        colorspace == TJCS_YCCK)
        return nullptr;
    const bool gray = colorspace == TJCS_GRAY;
    const size_t bytesPerRow = gray ? (size_t(width) + 3) / 4 * 4 : size_t(width) * 4;
    auto pixels = std::make_shared<std::vector<uint8_t>>(bytesPerRow * size_t(height));
    if (tjDecompress2(handle.get(), bytes.data(), bytes.size(), pixels->data(), width, int(bytesPerRow),
                      height, gray ? TJPF_GRAY : TJPF_XRGB, TJFLAG_LIMITSCANS) != 0 &&
        isFatal(handle.get()))
        return nullptr;
    const CGImage::Format format{size_t(width), size_t(height), bytesPerRow,
                                 gray ? CGPixelLayout::Gray : CGPixelLayout::XRGB};
    return std::make_shared<const CGImage>(format, std::move(pixels), true);
}

std::optional<std::vector<uint8_t>> encodeJpeg(const CGImage& image, int quality) {
    Handle handle(tjInitCompress(), &tjDestroy);
    if (!handle) return std::nullopt;
    const bool gray = image.layout() == CGPixelLayout::Gray;
    unsigned char* out = nullptr;
    unsigned long size = 0;
    const int rc = tjCompress2(handle.get(), image.row(0), int(image.width()), int(image.bytesPerRow()),
                               int(image.height()), encodeFormat(image.layout()), &out, &size,
                               gray ? TJSAMP_GRAY : TJSAMP_444, quality, TJFLAG_ACCURATEDCT);
    std::optional<std::vector<uint8_t>> result;
    if (rc == 0) result.emplace(out, out + size);
    tjFree(out);
    return result;
}
