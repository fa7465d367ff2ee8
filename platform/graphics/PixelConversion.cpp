#include "platform/graphics/PixelConversion.h"

#include "platform/graphics/BGRAConversion.h"

#include <cstring>

namespace {

// B G R X -> X R G B, the X byte cleared. With AVX2 the loop becomes byte shuffles, 8 pixels at a
// time; the baseline has no shuffle and stays scalar.
__attribute__((target_clones("avx2", "default"))) void fromBGRX(const uint8_t* in, uint8_t* out, int count) {
    for (int x = 0; x < count; ++x, in += 4, out += 4) {
        uint32_t v;
        std::memcpy(&v, in, 4);
        v = __builtin_bswap32(v) & ~0xFFu;
        std::memcpy(out, &v, 4);
    }
}

} // namespace

void toNative(const BitmapView& source, PixelBox box, const BitmapView& native) {
    const size_t pixelBytes = bytesPerPixelOf(source.layout);
    for (int y = 0; y < box.height(); ++y)
        convertToBGRA(source.layout, source.row(box.y0 + y) + size_t(box.x0) * pixelBytes,
                      size_t(box.width()), native.row(y));
}

void fromNative(const BitmapView& native, const BitmapView& dest, PixelBox box) {
    for (int y = 0; y < box.height(); ++y) {
        const uint8_t* px = native.row(y);
        if (dest.layout == CGPixelLayout::XRGB) {
            fromBGRX(px, dest.row(box.y0 + y) + 4 * box.x0, box.width());
            continue;
        }
        uint8_t* out = dest.row(box.y0 + y) + box.x0;
        for (int x = 0; x < box.width(); ++x, px += 4)
            out[x] = luma(px[2], px[1], px[0]);
    }
}

void unpremultiplyRGBARow(const uint8_t* rgba, uint8_t* out, size_t width) {
    for (size_t x = 0; x < 4 * width; x += 4) {
        const uint8_t a = rgba[x + 3];
        for (size_t c = 0; c < 3; ++c)
            out[x + c] = unpremultiplied(rgba[x + c], a);
        out[x + 3] = a;
    }
}
