#include "platform/graphics/BoxReduce.h"

#include "platform/graphics/ParallelRanges.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Column sums first: plain adds over whole rows, which the compiler vectorises (widening
// further with AVX2). Rows go in pairs so that the sums are read and written half as often.
__attribute__((target_clones("avx2", "default"))) void
addRows(const uint8_t* __restrict a, const uint8_t* __restrict b, size_t count, uint32_t* __restrict sums) {
    for (size_t i = 0; i < count; ++i)
        sums[i] += uint32_t(a[i] + b[i]);
}

__attribute__((target_clones("avx2", "default"))) void addRow(const uint8_t* __restrict in, size_t count,
                                                              uint32_t* __restrict sums) {
    for (size_t i = 0; i < count; ++i)
        sums[i] += in[i];
}

void sumColumns(const BitmapView& source, size_t y0, size_t rows, std::vector<uint32_t>& sums) {
    std::fill(sums.begin(), sums.end(), 0);
    size_t r = 0;
    for (; r + 1 < rows; r += 2)
        addRows(source.row(y0 + r), source.row(y0 + r + 1), sums.size(), sums.data());
    if (r < rows) addRow(source.row(y0 + r), sums.size(), sums.data());
}

template <size_t Channels>
void storeAverages(const uint32_t* sums, size_t width, size_t kx, size_t rows, uint8_t* out) {
    for (size_t x0 = 0; x0 < width; x0 += kx, out += Channels) {
        const size_t end = std::min(width, x0 + kx);
        uint32_t total[Channels] = {};
        for (size_t x = x0; x < end; ++x)
            for (size_t c = 0; c < Channels; ++c)
                total[c] += sums[x * Channels + c];
        const float scale = 1.0f / float((end - x0) * rows);
        for (size_t c = 0; c < Channels; ++c)
            out[c] = uint8_t(float(total[c]) * scale + 0.5f);
    }
}

// Four channels as one vector: the scalar loop above spends most of the reduction here.
using Lanes = uint32_t __attribute__((vector_size(16)));
using FloatLanes = float __attribute__((vector_size(16)));
using IntLanes = int32_t __attribute__((vector_size(16)));
using ByteLanes = uint8_t __attribute__((vector_size(4)));

template <> void storeAverages<4>(const uint32_t* sums, size_t width, size_t kx, size_t rows, uint8_t* out) {
    for (size_t x0 = 0; x0 < width; x0 += kx, out += 4) {
        const size_t end = std::min(width, x0 + kx);
        Lanes total = {};
        for (size_t x = x0; x < end; ++x) {
            Lanes pixel;
            std::memcpy(&pixel, sums + x * 4, sizeof pixel);
            total += pixel;
        }
        const float scale = 1.0f / float((end - x0) * rows);
        const FloatLanes mean = __builtin_convertvector(total, FloatLanes) * scale + 0.5f;
        const ByteLanes bytes = __builtin_convertvector(__builtin_convertvector(mean, IntLanes), ByteLanes);
        std::memcpy(out, &bytes, sizeof bytes);
    }
}

// Output rows [first, last).
void reduceRows(const BitmapView& source, size_t kx, size_t ky, const BitmapView& out, size_t first,
                size_t last) {
    const size_t channels = bytesPerPixelOf(source.layout);
    std::vector<uint32_t> sums(source.width * channels);
    for (size_t oy = first; oy < last; ++oy) {
        const size_t rows = std::min(ky, source.height - oy * ky);
        sumColumns(source, oy * ky, rows, sums);
        if (channels == 4)
            storeAverages<4>(sums.data(), source.width, kx, rows, out.row(oy));
        else
            storeAverages<1>(sums.data(), source.width, kx, rows, out.row(oy));
    }
}

} // namespace

OwnedBitmap boxReduce(const BitmapView& source, size_t kx, size_t ky) {
    OwnedBitmap out =
        OwnedBitmap::make((source.width + kx - 1) / kx, (source.height + ky - 1) / ky, source.layout);
    parallelRanges(out.height, ky * source.bytesPerRow,
                   [&](size_t first, size_t last) { reduceRows(source, kx, ky, out.view(), first, last); });
    return out;
}
