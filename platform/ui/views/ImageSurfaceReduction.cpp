#include "platform/ui/views/ImageSurfaceReduction.h"

#include "platform/graphics/BGRAConversion.h"
#include "platform/graphics/BoxReduce.h"
#include "platform/graphics/ParallelRanges.h"

namespace {

void convertRows(const BitmapView& from, uint8_t* to, size_t toRow) {
    parallelRanges(from.height, toRow, [&](size_t first, size_t last) {
        for (size_t y = first; y < last; ++y)
            convertToBGRA(from.layout, from.row(y), from.width, to + y * toRow);
    });
}

// A new surface holding a copy of the bitmap's pixels.
cairo_surface_t* surfaceFrom(const BitmapView& bitmap) {
    cairo_surface_t* surface = newImageSurface(int(bitmap.width), int(bitmap.height));
    if (!surface) return nullptr;
    const BitmapView pixels = bitmapOf(surface);
    convertRows(bitmap, pixels.data, pixels.bytesPerRow);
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

cairo_surface_t* newImageSurface(int width, int height) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) return surface;
    cairo_surface_destroy(surface);
    return nullptr;
}

BitmapView bitmapOf(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    return {cairo_image_surface_get_data(surface), size_t(cairo_image_surface_get_width(surface)),
            size_t(cairo_image_surface_get_height(surface)), size_t(cairo_image_surface_get_stride(surface)),
            CGPixelLayout::BGRA};
}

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
