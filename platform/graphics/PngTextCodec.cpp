#include "platform/graphics/PngTextCodec.h"

#include "platform/graphics/PixelConversion.h"

#include <csetjmp>
#include <cstring>
#include <new>
#include <png.h>

// libpng reports errors by longjmp: the functions that call it create every C++ object before
// setjmp and change none of them after it.

namespace {

// Damaged files are expected here: quiet, no message on the console.
[[noreturn]] void failQuietly(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}
void ignoreWarning(png_structp, png_const_charp) {}

void appendBytes(png_structp png, png_bytep data, size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    try {
        out->insert(out->end(), data, data + length);
    } catch (const std::bad_alloc&) {
        png_error(png, "out of memory");
    }
}

void flushNothing(png_structp) {}

struct ReadCursor {
    const uint8_t* data;
    size_t size, offset;
};

void readBytes(png_structp png, png_bytep data, size_t length) {
    auto* cursor = static_cast<ReadCursor*>(png_get_io_ptr(png));
    if (cursor->size - cursor->offset < length) png_error(png, "truncated");
    std::memcpy(data, cursor->data + cursor->offset, length);
    cursor->offset += length;
}

bool opaque(const CGImage& rgba) {
    for (size_t y = 0; y < rgba.height(); ++y)
        for (size_t x = 0; x < rgba.width(); ++x)
            if (rgba.row(y)[4 * x + 3] != 255) return false;
    return true;
}

std::vector<png_text> chunksOf(const PngText& text) {
    std::vector<png_text> chunks;
    for (const auto& [key, value] : text) {
        png_text chunk{};
        chunk.compression = PNG_TEXT_COMPRESSION_NONE;
        chunk.key = const_cast<char*>(key.c_str());
        chunk.text = const_cast<char*>(value.c_str());
        chunk.text_length = value.size();
        chunks.push_back(chunk);
    }
    return chunks;
}

bool writePng(const CGImage& image, std::vector<png_text>& chunks, std::vector<uint8_t>& out,
              std::vector<uint8_t>& row) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, failQuietly, ignoreWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    // Pictures drawn with alpha are mostly opaque all over: they lose a quarter of their bytes.
    const bool alpha = image.layout() == CGPixelLayout::RGBA && !opaque(image);
    png_set_write_fn(png, &out, appendBytes, flushNothing);
    png_set_IHDR(png, info, png_uint_32(image.width()), png_uint_32(image.height()), 8,
                 alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_text(png, info, chunks.data(), int(chunks.size()));
    // Stored, not compressed: inflating is most of the time a read takes (a 512 x 384 photo
    // reads back in a sixth of the time), and these are read far more often than written. The
    // price is about twice the bytes of a compressed photo thumbnail.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 0);
    png_write_info(png, info);
    if (!alpha)
        png_set_filler(png, 0, image.layout() == CGPixelLayout::XRGB ? PNG_FILLER_BEFORE : PNG_FILLER_AFTER);
    for (size_t y = 0; y < image.height(); ++y) {
        if (alpha) unpremultiplyRGBARow(image.row(y), row.data(), image.width());
        png_write_row(png, alpha ? row.data() : const_cast<png_bytep>(image.row(y)));
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

// The text chunks as libpng holds them until the read struct goes.
bool readHeader(std::span<const uint8_t> bytes, PngTextHeader& header) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, failQuietly, ignoreWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    ReadCursor cursor{bytes.data(), bytes.size(), 0};
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &cursor, readBytes);
    png_read_info(png, info);
    png_textp chunks = nullptr;
    const int count = png_get_text(png, info, &chunks, nullptr);
    bool copied = true;
    try {
        header.width = png_get_image_width(png, info);
        header.height = png_get_image_height(png, info);
        for (int i = 0; i < count; ++i)
            header.text[chunks[i].key] = std::string(chunks[i].text ? chunks[i].text : "");
    } catch (const std::bad_alloc&) {
        copied = false;
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return copied;
}

} // namespace

std::optional<std::vector<uint8_t>> encodePngWithText(const CGImage& image, const PngText& text) {
    if (image.layout() != CGPixelLayout::XRGB && image.layout() != CGPixelLayout::RGBA) return std::nullopt;
    try {
        std::vector<png_text> chunks = chunksOf(text);
        std::vector<uint8_t> out, row(image.width() * 4);
        if (!writePng(image, chunks, out, row)) return std::nullopt;
        return out;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

std::optional<PngTextHeader> readPngTextHeader(std::span<const uint8_t> bytes) {
    try {
        PngTextHeader header;
        if (!readHeader(bytes, header)) return std::nullopt;
        return header;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}
