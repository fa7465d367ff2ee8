#include "platform/ui/views/ImageSurfaceReduction.h"

#include "platform/graphics/BoxReduce.h"
#include "platform/graphics/ParallelRanges.h"

#include <cstring>

namespace {

// X R G B in memory, read as a little-endian word, turned to B G R A with A opaque.
inline uint32_t xrgbToBGRA(uint32_t pixel) {
    return __builtin_bswap32(pixel) | 0xFF000000u;
}

// Turns one row of a supported layout into premultiplied BGRA. in and out may be the same
// row, except for Gray.
void convertRow(const uint8_t* in, uint8_t* out, size_t width, CGPixelLayout layout) {
    switch (layout) {
    case CGPixelLayout::BGRA:
        if (in != out) std::memmove(out, in, 4 * width);
        return;
    case CGPixelLayout::XRGB:
        for (size_t x = 0; x < width; ++x) {
            uint32_t pixel;
            std::memcpy(&pixel, in + 4 * x, 4);
            pixel = xrgbToBGRA(pixel);
            std::memcpy(out + 4 * x, &pixel, 4);
        }
        return;
    case CGPixelLayout::RGBA:
        for (size_t x = 0; x < width; ++x, in += 4, out += 4) {
            const uint8_t r = in[0], g = in[1], b = in[2], a = in[3];
            out[0] = b, out[1] = g, out[2] = r, out[3] = a;
        }
        return;
    case CGPixelLayout::Gray:
        for (size_t x = 0; x < width; ++x, ++in, out += 4)
            out[0] = out[1] = out[2] = *in, out[3] = 255;
        return;
    }
}

void convertRows(const BitmapView& from, uint8_t* to, size_t toRow) {
    parallelRanges(from.height, toRow, [&](size_t first, size_t last) {
        for (size_t y = first; y < last; ++y)
            convertRow(from.row(y), to + y * toRow, from.width, from.layout);
    });
}

// A new surface holding a copy of the bitmap's pixels.
cairo_surface_t* surfaceFrom(const BitmapView& bitmap) {
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(bitmap.width), int(bitmap.height));
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    cairo_surface_flush(surface);
    convertRows(bitmap, cairo_image_surface_get_data(surface),
                size_t(cairo_image_surface_get_stride(surface)));
    cairo_surface_mark_dirty(surface);
    return surface;
}

const cairo_user_data_key_t kAdoptedPixels{};

// A surface over the bitmap's own memory, converted in place: a fresh reduction needs no
// second buffer (nor the zeroing of one).
cairo_surface_t* adopt(OwnedBitmap bitmap) {
    const int width = int(bitmap.width), height = int(bitmap.height);
    if (bitmap.layout == CGPixelLayout::Gray ||
        int(bitmap.bytesPerRow) != cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width))
        return surfaceFrom(bitmap.view());
    convertRows(bitmap.view(), bitmap.pixels.get(), bitmap.bytesPerRow);
    uint8_t* pixels = bitmap.pixels.get();
    cairo_surface_t* surface = cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, width, height,
                                                                   int(bitmap.bytesPerRow));
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_set_user_data(surface, &kAdoptedPixels, pixels, [](void* data) {
            delete[] static_cast<uint8_t*>(data);
        }) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return surfaceFrom(bitmap.view());
    }
    bitmap.pixels.release(); // the surface owns them now
    return surface;
}

} // namespace

cairo_surface_t* cairoSurfaceFromImage(const CGImage& image) {
    if (image.width() == 0 || image.height() == 0) return nullptr;
    return surfaceFrom(bitmapViewOf(image));
}

cairo_surface_t* cairoLevelSurface(const CGImage& image, int level) {
    if (image.width() == 0 || image.height() == 0 || level < 1) return nullptr;
    const size_t block = size_t(1) << level;
    OwnedBitmap reduced = boxReduce(bitmapViewOf(image), block, block);
    return reduced.pixels ? adopt(std::move(reduced)) : nullptr;
}
