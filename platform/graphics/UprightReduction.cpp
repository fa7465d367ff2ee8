#include "platform/graphics/UprightReduction.h"

#include "platform/graphics/ParallelRanges.h"
#include "platform/graphics/TentFootprints.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Where the reduced picture, still turned as stored, lands in dest: its pixel (x, y) is written
// at origin + x * xStep + y * yStep.
struct Placement {
    uint8_t* origin;
    ptrdiff_t xStep, yStep;
};

// The orientation's transform works with y up on both sides; dest's rows run down.
Placement placementFor(const BitmapView& dest, UIImageOrientation orientation, size_t reducedHeight) {
    const CGAffineTransform t =
        UIImageOrientationTransform(orientation, {double(dest.width), double(dest.height)});
    const auto unit = [](double v) { return ptrdiff_t(std::lround(v)); };
    const CGPoint first = CGPointApplyAffineTransform({0.5, double(reducedHeight) - 0.5}, t);
    const auto x = ptrdiff_t(std::floor(first.x)), y = ptrdiff_t(std::floor(double(dest.height) - first.y));
    const auto stride = ptrdiff_t(dest.bytesPerRow);
    return {dest.data + y * stride + x * 4, unit(t.a) * 4 - unit(t.b) * stride,
            unit(t.d) * stride - unit(t.c) * 4};
}

// The source channels that become dest's blue, green, red and alpha; alpha -1 is always opaque.
struct ChannelOrder {
    int b, g, r, a;
};

ChannelOrder channelOrderOf(CGPixelLayout layout) {
    switch (layout) {
    case CGPixelLayout::XRGB:
        return {3, 2, 1, -1};
    case CGPixelLayout::RGBA:
        return {2, 1, 0, 3};
    case CGPixelLayout::BGRA:
        return {0, 1, 2, 3};
    case CGPixelLayout::Gray:
        return {0, 0, 0, -1};
    }
    return {0, 1, 2, 3};
}

// The vertical pass: sums = the rows' bytes, each row weighed. Up to four rows go through the
// sums at once, so that they are read and written less often.
__attribute__((target_clones("avx2", "default"))) void weighRow(const uint8_t* __restrict in, float w,
                                                                size_t count, float* __restrict sums) {
    for (size_t i = 0; i < count; ++i)
        sums[i] = w * float(in[i]);
}

__attribute__((target_clones("avx2", "default"))) void addRow(const uint8_t* __restrict in, float w,
                                                              size_t count, float* __restrict sums) {
    for (size_t i = 0; i < count; ++i)
        sums[i] += w * float(in[i]);
}

__attribute__((target_clones("avx2", "default"))) void
addFourRows(const uint8_t* __restrict a, const uint8_t* __restrict b, const uint8_t* __restrict c,
            const uint8_t* __restrict d, const float* w, size_t count, float* __restrict sums) {
    const float wa = w[0], wb = w[1], wc = w[2], wd = w[3];
    for (size_t i = 0; i < count; ++i)
        sums[i] += wa * float(a[i]) + wb * float(b[i]) + wc * float(c[i]) + wd * float(d[i]);
}

void sumRows(const BitmapView& source, const TentFootprints& rows, size_t t, float* sums) {
    const size_t count = source.width * bytesPerPixelOf(source.layout), first = rows.first[t];
    const float* w = &rows.weights[rows.offset[t]];
    weighRow(source.row(first), w[0], count, sums);
    size_t i = 1;
    for (; i + 4 <= rows.count[t]; i += 4)
        addFourRows(source.row(first + i), source.row(first + i + 1), source.row(first + i + 2),
                    source.row(first + i + 3), w + i, count, sums);
    for (; i < rows.count[t]; ++i)
        addRow(source.row(first + i), w[i], count, sums);
}

uint8_t toByte(float v) {
    return uint8_t(std::clamp(v + 0.5f, 0.0f, 255.0f));
}

using FloatLanes = float __attribute__((vector_size(16)));

// The horizontal pass over one row of sums, each pixel stored as B G R A at its place.
template <size_t Channels>
void storeRow(const float* sums, const TentFootprints& columns, ChannelOrder order, uint8_t* out,
              ptrdiff_t step) {
    const float* w = columns.weights.data();
    for (size_t t = 0; t < columns.first.size(); ++t, out += step) {
        FloatLanes pixel = {};
        const float* p = sums + columns.first[t] * Channels;
        for (size_t i = 0; i < columns.count[t]; ++i, ++w, p += Channels) {
            FloatLanes value = {};
            std::memcpy(&value, p, Channels * sizeof(float));
            pixel += *w * value;
        }
        out[0] = toByte(pixel[order.b]);
        out[1] = toByte(pixel[order.g]);
        out[2] = toByte(pixel[order.r]);
        out[3] = order.a < 0 ? 255 : toByte(pixel[order.a]);
    }
}

} // namespace

void reduceUprightInto(const BitmapView& dest, const BitmapView& stored, UIImageOrientation orientation) {
    if (dest.width == 0 || dest.height == 0 || stored.width == 0 || stored.height == 0) return;
    const bool swaps = UIImageOrientationSwapsSides(orientation);
    const size_t width = swaps ? dest.height : dest.width, height = swaps ? dest.width : dest.height;
    const TentFootprints columns(stored.width, width), rows(stored.height, height);
    const Placement place = placementFor(dest, orientation, height);
    const ChannelOrder order = channelOrderOf(stored.layout);
    const size_t channels = bytesPerPixelOf(stored.layout);
    const size_t rowCost = rows.weights.size() / height * stored.bytesPerRow;
    parallelRanges(height, rowCost, [&](size_t first, size_t last) {
        std::vector<float> sums(stored.width * channels);
        for (size_t t = first; t < last; ++t) {
            sumRows(stored, rows, t, sums.data());
            uint8_t* out = place.origin + ptrdiff_t(t) * place.yStep;
            if (channels == 4)
                storeRow<4>(sums.data(), columns, order, out, place.xStep);
            else
                storeRow<1>(sums.data(), columns, order, out, place.xStep);
        }
    });
}
