#include "platform/graphics/PixelConversion.h"

#include <cstring>

namespace {

// X R G B <-> B G R X; mask clears the byte that becomes the first in memory. With AVX2 the
// loop becomes byte shuffles, 8 pixels at a time; the baseline has no shuffle and stays scalar.
__attribute__((target_clones("avx2", "default"))) void reverseBytes(const uint8_t* in, uint8_t* out, int count, uint32_t mask) {
    for (int x = 0; x < count; ++x, in += 4, out += 4) {
        uint32_t v;
        std::memcpy(&v, in, 4);
        v = __builtin_bswap32(v) & mask;
        std::memcpy(out, &v, 4);
    }
}

} // namespace

void toNative(const BitmapView& source, PixelBox box, const BitmapView& native) {
    for (int y = 0; y < box.height(); ++y) {
        uint8_t* px = native.row(y);
        if (source.layout == CGPixelLayout::XRGB) {
            reverseBytes(source.row(box.y0 + y) + 4 * box.x0, px, box.width(), ~0u);
            continue;
        }
        const uint8_t* in = source.row(box.y0 + y) + box.x0;
        for (int x = 0; x < box.width(); ++x, px += 4) {
            px[0] = px[1] = px[2] = in[x];
            px[3] = 0;
        }
    }
}

void fromNative(const BitmapView& native, const BitmapView& dest, PixelBox box) {
    for (int y = 0; y < box.height(); ++y) {
        const uint8_t* px = native.row(y);
        if (dest.layout == CGPixelLayout::XRGB) {
            reverseBytes(px, dest.row(box.y0 + y) + 4 * box.x0, box.width(), ~0xFFu);
            continue;
        }
        uint8_t* out = dest.row(box.y0 + y) + box.x0;
        for (int x = 0; x < box.width(); ++x, px += 4)
            out[x] = luma(px[2], px[1], px[0]);
    }
}
