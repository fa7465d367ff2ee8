#pragma once

#include "platform/graphics/PixelLayout.h"

#include <algorithm>

// pixman's fast paths want x8r8g8b8 (memory B G R X): XRGB and Gray pictures are converted to
// it around compositing.

// Integer BT.601 luma weights (77, 150, 29) / 256: white stays 255.
inline uint8_t luma(uint8_t r, uint8_t g, uint8_t b) {
    return uint8_t((77 * r + 150 * g + 29 * b + 128) >> 8);
}

// The straight colour of premultiplied c at alpha a, rounded; 0 where nothing shows.
inline uint8_t unpremultiplied(uint8_t c, uint8_t a) {
    return a == 0 ? 0 : uint8_t(std::min(255, (c * 255 + a / 2) / a));
}
// A row of premultiplied R G B A pixels as straight R G B A into out (which may be rgba).
void unpremultiplyRGBARow(const uint8_t* rgba, uint8_t* out, size_t width);

// Pixels of box from an XRGB or Gray bitmap as B G R X (X is 255, as convertToBGRA writes it) into
// native, at its top left.
void toNative(const BitmapView& source, PixelBox box, const BitmapView& native);
// B G R X pixels written back into an XRGB or Gray bitmap at box.
void fromNative(const BitmapView& native, const BitmapView& dest, PixelBox box);
