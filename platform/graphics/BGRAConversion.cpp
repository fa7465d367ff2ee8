#include "platform/graphics/BGRAConversion.h"

#include <cstring>

namespace {

constexpr uint32_t kOpaque = 0xFF000000u; // alpha, the last byte in memory

// Pixels go through 32-bit words, which the vectoriser turns into shifts and byte shuffles.
template <class Convert> void convertWords(const uint8_t* in, size_t count, uint8_t* out, Convert convert) {
    for (size_t x = 0; x < count; ++x, in += 4, out += 4) {
        uint32_t v;
        std::memcpy(&v, in, 4);
        v = convert(v);
        std::memcpy(out, &v, 4);
    }
}

// X R G B -> B G R A.
__attribute__((target_clones("avx2", "default"))) void fromXRGB(const uint8_t* in, size_t count,
                                                                uint8_t* out) {
    convertWords(in, count, out, [](uint32_t v) { return __builtin_bswap32(v) | kOpaque; });
}

// R G B A -> B G R A.
__attribute__((target_clones("avx2", "default"))) void fromRGBA(const uint8_t* in, size_t count,
                                                                uint8_t* out) {
    convertWords(in, count, out,
                 [](uint32_t v) { return (v & 0xFF00FF00u) | ((v >> 16) & 0xFFu) | ((v & 0xFFu) << 16); });
}

__attribute__((target_clones("avx2", "default"))) void fromGray(const uint8_t* __restrict in, size_t count,
                                                                uint8_t* __restrict out) {
    for (size_t x = 0; x < count; ++x) {
        const uint32_t v = in[x] * 0x010101u | kOpaque;
        std::memcpy(out + 4 * x, &v, 4);
    }
}

} // namespace

void convertToBGRA(CGPixelLayout layout, const uint8_t* in, size_t count, uint8_t* out) {
    switch (layout) {
    case CGPixelLayout::XRGB:
        return fromXRGB(in, count, out);
    case CGPixelLayout::RGBA:
        return fromRGBA(in, count, out);
    case CGPixelLayout::Gray:
        return fromGray(in, count, out);
    case CGPixelLayout::BGRA:
        if (in != out) std::memmove(out, in, count * 4);
        return;
    }
}
