#include "platform/coreimage/MixKernel.h"

#include <cmath>

namespace {

// A weighted sum in 16 bits (255 × 256 + 128 still fits), so that the vectoriser keeps 16-bit lanes:
// 16 bytes a step with SSE2, 32 with AVX2. A float lerp ran 1.5 to 3 times slower with either compiler.
// Clones stay internal: clang 14 cannot call them across translation units.
__attribute__((target_clones("avx2", "default"))) void mixLanes(const uint8_t* __restrict background,
                                                                const uint8_t* __restrict input, size_t count,
                                                                uint16_t weight, uint8_t* __restrict out) {
    const uint16_t keep = uint16_t(256 - weight);
    for (size_t i = 0; i < count; ++i)
        out[i] = uint8_t(uint16_t(uint16_t(background[i] * keep) + uint16_t(input[i] * weight) + 128) >> 8);
}

} // namespace

uint16_t mixWeight(double amount) {
    if (!(amount > 0)) return 0;
    if (amount >= 1) return 256;
    return uint16_t(std::lround(amount * 256));
}

void mixBytes(const uint8_t* background, const uint8_t* input, size_t count, uint16_t weight, uint8_t* out) {
    mixLanes(background, input, count, weight, out);
}
