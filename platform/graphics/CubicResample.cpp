#include "platform/graphics/CubicResample.h"

#include "platform/graphics/ParallelRanges.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace {

constexpr int kTaps = 4;

// Mitchell-Netravali cubic (B = C = 1/3) at distance x: smooth enough to hide the source's pixel
// grid when enlarging, with barely any ringing next to sharp edges.
double mitchellNetravali(double x) {
    x = std::fabs(x);
    if (x < 1) return (7 * x * x * x - 12 * x * x + 16.0 / 3) / 6;
    if (x < 2) return (-7.0 / 3 * x * x * x + 12 * x * x - 20 * x + 32.0 / 3) / 6;
    return 0;
}

// Weights of the four source pixels around a point at fraction f past the second.
std::array<float, kTaps> weightsAt(double f) {
    return {float(mitchellNetravali(f + 1)), float(mitchellNetravali(f)), float(mitchellNetravali(1 - f)),
            float(mitchellNetravali(2 - f))};
}

// For each dest index of [first, first + count): the four source indices it reads (clamped to
// the source) and their weights.
struct Taps {
    std::vector<std::array<size_t, kTaps>> index;
    std::vector<std::array<float, kTaps>> weight;

    Taps(size_t sourceSize, int first, int count, AxisMap map) : index(size_t(count)), weight(size_t(count)) {
        const double last = double(sourceSize - 1);
        for (int t = 0; t < count; ++t) {
            const double u = (first + t + 0.5 - map.offset) / map.scale - 0.5;
            const double base = std::floor(u);
            weight[size_t(t)] = weightsAt(u - base);
            for (int k = 0; k < kTaps; ++k)
                index[size_t(t)][size_t(k)] = size_t(std::clamp(base - 1 + k, 0.0, last));
        }
    }
    // The source indices that dest indices [first, last) read, lowest and highest; a mirrored
    // axis runs backwards.
    std::pair<size_t, size_t> span(size_t first, size_t last) const {
        size_t low = index[first][0], high = low;
        for (size_t t = first; t < last; ++t)
            for (const size_t i : index[t]) {
                low = std::min(low, i);
                high = std::max(high, i);
            }
        return {low, high};
    }
};

using FloatLanes = float __attribute__((vector_size(16)));

// One source row filtered along x into floats, channels interleaved as in the bitmap. The row
// goes to floats first: each source pixel is read by several dest pixels.
void filterRow(const uint8_t* in, size_t width, const Taps& columns, size_t channels, float* pixels,
               float* out) {
    for (size_t i = 0; i < width * channels; ++i)
        pixels[i] = float(in[i]);
    const size_t count = columns.index.size();
    if (channels == 4) {
        for (size_t t = 0; t < count; ++t, out += 4) {
            const auto& index = columns.index[t];
            const auto& weight = columns.weight[t];
            FloatLanes a, b, c, d;
            std::memcpy(&a, pixels + index[0] * 4, sizeof a);
            std::memcpy(&b, pixels + index[1] * 4, sizeof b);
            std::memcpy(&c, pixels + index[2] * 4, sizeof c);
            std::memcpy(&d, pixels + index[3] * 4, sizeof d);
            const FloatLanes sum = a * weight[0] + b * weight[1] + c * weight[2] + d * weight[3];
            std::memcpy(out, &sum, sizeof sum);
        }
        return;
    }
    for (size_t t = 0; t < count; ++t) {
        float sum = 0;
        for (int k = 0; k < kTaps; ++k)
            sum += columns.weight[t][size_t(k)] * pixels[columns.index[t][size_t(k)]];
        out[t] = sum;
    }
}

using WideFloats = float __attribute__((vector_size(32)));
using WideInts = int32_t __attribute__((vector_size(32)));
using WideBytes = uint8_t __attribute__((vector_size(32)));
using Bytes = uint8_t __attribute__((vector_size(8)));

// Weighted sum of four filtered rows, rounded and clamped to bytes, eight values at a time
// (one AVX2 register; two SSE ones in the baseline build).
__attribute__((target_clones("avx2", "default"))) void
blendRows(const float* __restrict r0, const float* __restrict r1, const float* __restrict r2,
          const float* __restrict r3, const float* w, size_t count, uint8_t* __restrict out) {
    constexpr size_t kLanes = sizeof(WideFloats) / sizeof(float);
    const WideFloats zero = {}, top = zero + 255.0f;
    size_t v = 0;
    for (; v + kLanes <= count; v += kLanes) {
        WideFloats a, b, c, d;
        std::memcpy(&a, r0 + v, sizeof a);
        std::memcpy(&b, r1 + v, sizeof b);
        std::memcpy(&c, r2 + v, sizeof c);
        std::memcpy(&d, r3 + v, sizeof d);
        WideFloats sum = a * w[0] + b * w[1] + c * w[2] + d * w[3];
        sum = sum < zero ? zero : sum;
        sum = sum > top ? top : sum;
        // Each value now fits the low byte of its 32-bit lane.
        const auto lanes = reinterpret_cast<WideBytes>(__builtin_convertvector(sum + 0.5f, WideInts));
        const Bytes bytes = __builtin_shufflevector(lanes, lanes, 0, 4, 8, 12, 16, 20, 24, 28);
        std::memcpy(out + v, &bytes, sizeof bytes);
    }
    for (; v < count; ++v) {
        const float sum = w[0] * r0[v] + w[1] * r1[v] + w[2] * r2[v] + w[3] * r3[v];
        out[v] = uint8_t(std::clamp(sum, 0.0f, 255.0f) + 0.5f);
    }
}

// The cubic overshoots at edges; premultiplied colour must not exceed its alpha.
void limitToAlpha(uint8_t* row, size_t width, CGPixelLayout layout) {
    if (isOpaque(layout)) return;
    for (size_t x = 0; x < width; ++x, row += 4)
        for (int c = 0; c < 3; ++c)
            row[c] = std::min(row[c], row[3]);
}

// Dest rows [first, last) of the box: filters along x just the source rows they read, then
// along y.
void resampleRows(const BitmapView& source, const BitmapView& dest, PixelBox box, const Taps& columns,
                  const Taps& rows, size_t first, size_t last) {
    const size_t channels = bytesPerPixelOf(source.layout);
    const size_t values = size_t(box.width()) * channels;
    const auto span = rows.span(first, last);
    const size_t low = span.first, high = span.second;
    // Every value is written before it is read: no need to clear them first.
    const auto filtered = std::make_unique_for_overwrite<float[]>((high - low + 1) * values);
    const auto pixels = std::make_unique_for_overwrite<float[]>(source.width * channels);
    for (size_t r = low; r <= high; ++r)
        filterRow(source.row(r), source.width, columns, channels, pixels.get(),
                  &filtered[(r - low) * values]);
    for (size_t t = first; t < last; ++t) {
        const auto& index = rows.index[t];
        auto at = [&](int k) { return &filtered[(index[size_t(k)] - low) * values]; };
        uint8_t* out = dest.row(size_t(box.y0) + t) + size_t(box.x0) * channels;
        blendRows(at(0), at(1), at(2), at(3), rows.weight[t].data(), values, out);
        limitToAlpha(out, size_t(box.width()), dest.layout);
    }
}

} // namespace

void cubicResample(const BitmapView& source, const BitmapView& dest, PixelBox box, AxisMap x, AxisMap y) {
    if (box.empty() || source.width == 0 || source.height == 0 || source.layout != dest.layout) return;
    const Taps columns(source.width, box.x0, box.width(), x);
    const Taps rows(source.height, box.y0, box.height(), y);
    const size_t rowCost = size_t(box.width()) * bytesPerPixelOf(dest.layout) * 8;
    parallelRanges(size_t(box.height()), rowCost, [&](size_t first, size_t last) {
        try {
            resampleRows(source, dest, box, columns, rows, first, last);
        } catch (const std::bad_alloc&) {
            // No memory for this band's rows: they stay as they were, as for any failed drawing.
        }
    });
}
