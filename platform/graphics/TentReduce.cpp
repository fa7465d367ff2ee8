#include "platform/graphics/TentReduce.h"

#include "platform/graphics/ParallelRanges.h"
#include "platform/graphics/TentFootprints.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

template <size_t Channels> void filterRow(const uint8_t* in, const TentFootprints& columns, float* out) {
    const float* w = columns.weights.data();
    for (size_t t = 0; t < columns.first.size(); ++t, out += Channels) {
        float sum[Channels] = {};
        const uint8_t* p = in + columns.first[t] * Channels;
        for (size_t i = 0; i < columns.count[t]; ++i, ++w, p += Channels)
            for (size_t c = 0; c < Channels; ++c)
                sum[c] += *w * p[c];
        std::copy_n(sum, Channels, out);
    }
}

// Horizontal pass of every source row, kept as floats for the vertical pass.
std::unique_ptr<float[]> filterRows(const BitmapView& source, const TentFootprints& columns) {
    const size_t channels = bytesPerPixelOf(source.layout), values = columns.first.size() * channels;
    // Every value is written below: no need to clear them first.
    auto rows = std::make_unique_for_overwrite<float[]>(values * source.height);
    parallelRanges(source.height, source.bytesPerRow, [&](size_t first, size_t last) {
        for (size_t y = first; y < last; ++y) {
            if (channels == 4)
                filterRow<4>(source.row(y), columns, &rows[y * values]);
            else
                filterRow<1>(source.row(y), columns, &rows[y * values]);
        }
    });
    return rows;
}

// Vertical pass for target rows [first, last).
void filterColumns(const float* filtered, const TentFootprints& rows, const BitmapView& out, size_t first,
                   size_t last) {
    const size_t values = out.width * bytesPerPixelOf(out.layout);
    std::vector<float> sum(values);
    for (size_t t = first; t < last; ++t) {
        std::fill(sum.begin(), sum.end(), 0.0f);
        const float* w = &rows.weights[rows.offset[t]];
        for (size_t i = 0; i < rows.count[t]; ++i, ++w) {
            const float* in = &filtered[(rows.first[t] + i) * values];
            for (size_t v = 0; v < values; ++v)
                sum[v] += *w * in[v];
        }
        uint8_t* o = out.row(t);
        for (size_t v = 0; v < values; ++v)
            o[v] = uint8_t(std::clamp(sum[v] + 0.5f, 0.0f, 255.0f));
    }
}

} // namespace

OwnedBitmap tentReduce(const BitmapView& source, size_t width, size_t height) {
    const TentFootprints columns(source.width, width), rows(source.height, height);
    const std::unique_ptr<float[]> filtered = filterRows(source, columns);
    OwnedBitmap out = OwnedBitmap::make(width, height, source.layout);
    const size_t rowCost = 4 * rows.weights.size() / height * width * bytesPerPixelOf(source.layout);
    parallelRanges(height, rowCost, [&](size_t first, size_t last) {
        filterColumns(filtered.get(), rows, out.view(), first, last);
    });
    return out;
}
