#include "platform/graphics/PngCodec.h"

#include "platform/graphics/ImageCodec.h"
#include "platform/graphics/PixelConversion.h"

#include <png.h>

namespace {

// Deflate turns at most 258 bytes into a 2-bit length/distance pair, so no stream is smaller than
// 1/1032 of what it holds, and every pixel holds at least one bit: a complete file has at least
// one byte per 8 x 1032 pixels. Checked before the bitmap is allocated, so that a bare header
// cannot claim 10,000 x 10,000 pixels and their 400 MB.
constexpr uint64_t kMaxPixelsPerByte = 8 * 1032;

struct Layout {
    CGPixelLayout layout;
    png_uint_32 pngFormat;
};

Layout decodeLayout(png_uint_32 fileFormat) {
    if (fileFormat & PNG_FORMAT_FLAG_ALPHA) return {CGPixelLayout::RGBA, PNG_FORMAT_RGBA};
    // Opaque ARGB is XRGB with an ignored 255 in the first byte.
    if (fileFormat & PNG_FORMAT_FLAG_COLOR) return {CGPixelLayout::XRGB, PNG_FORMAT_ARGB};
    return {CGPixelLayout::Gray, PNG_FORMAT_GRAY};
}

void premultiply(std::vector<uint8_t>& rgba) {
    for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
        const unsigned a = rgba[i + 3];
        for (size_t c = 0; c < 3; ++c)
            rgba[i + c] = uint8_t((rgba[i + c] * a + 127) / 255);
    }
}

// Tightly packed rows in a format the simplified writer takes (RGBA straight, RGB or gray).
std::vector<uint8_t> packForWriting(const CGImage& image, png_uint_32& format) {
    const CGPixelLayout layout = image.layout();
    format = layout == CGPixelLayout::Gray   ? PNG_FORMAT_GRAY
             : layout == CGPixelLayout::XRGB ? PNG_FORMAT_RGB
                                             : PNG_FORMAT_RGBA;
    const size_t channels = PNG_IMAGE_PIXEL_CHANNELS(format);
    std::vector<uint8_t> out(image.width() * image.height() * channels);
    uint8_t* o = out.data();
    for (size_t y = 0; y < image.height(); ++y) {
        const uint8_t* p = image.row(y);
        for (size_t x = 0; x < image.width(); ++x, o += channels) {
            if (layout == CGPixelLayout::Gray) {
                o[0] = p[x];
            } else if (layout == CGPixelLayout::XRGB) {
                o[0] = p[4 * x + 1], o[1] = p[4 * x + 2], o[2] = p[4 * x + 3];
            } else {
                const uint8_t* px = p + 4 * x;
                const bool bgra = layout == CGPixelLayout::BGRA;
                const uint8_t a = px[3];
                o[0] = unpremultiplied(bgra ? px[2] : px[0], a);
                o[1] = unpremultiplied(px[1], a);
                o[2] = unpremultiplied(bgra ? px[0] : px[2], a);
                o[3] = a;
            }
        }
    }
    return out;
}

} // namespace

CGImageRef decodePng(std::span<const uint8_t> bytes, uint64_t maxPixels) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return nullptr;
    if (!ImageCodec::withinLimits(png.width, png.height, maxPixels) ||
        bytes.size() * kMaxPixelsPerByte < uint64_t(png.width) * png.height) {
        png_image_free(&png);
        return nullptr;
    }
    // libpng takes 16-bit values without gamma or colour-space information as linear light and
    // brightens them on the way to 8 bits (0x8000 became 186). Such files come from the same
    // tools as 8-bit ones, which are sRGB: read them as sRGB, reduced to 8 bits as they are.
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    const Layout layout = decodeLayout(png.format);
    png.format = layout.pngFormat;
    const size_t bytesPerRow = (PNG_IMAGE_ROW_STRIDE(png) + 3) / 4 * 4;
    auto pixels = std::make_shared<std::vector<uint8_t>>(bytesPerRow * png.height);
    if (!png_image_finish_read(&png, nullptr, pixels->data(), png_int_32(bytesPerRow), nullptr)) {
        png_image_free(&png);
        return nullptr;
    }
    if (layout.layout == CGPixelLayout::RGBA) premultiply(*pixels);
    const CGImage::Format format{png.width, png.height, bytesPerRow, layout.layout};
    return std::make_shared<const CGImage>(format, std::move(pixels), true);
}

std::optional<std::vector<uint8_t>> encodePng(const CGImage& image) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = png_uint_32(image.width());
    png.height = png_uint_32(image.height());
    const std::vector<uint8_t> packed = packForWriting(image, png.format);
    png_alloc_size_t size = 0;
    if (!png_image_write_get_memory_size(png, size, 0, packed.data(), 0, nullptr)) return std::nullopt;
    std::vector<uint8_t> out(size);
    if (!png_image_write_to_memory(&png, out.data(), &size, 0, packed.data(), 0, nullptr))
        return std::nullopt;
    out.resize(size);
    return out;
}
