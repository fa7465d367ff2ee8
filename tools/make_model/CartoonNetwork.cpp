#include "tools/make_model/CartoonNetwork.h"

#include "tools/make_model/ColourSimplification.h"
#include "tools/make_model/Outlines.h"
#include "tools/make_model/SectorSmoothing.h"
#include "tools/make_model/TfliteModelWriter.h"

#include <array>

namespace {

using BuiltinOp = tflite_schema::BuiltinOp;

constexpr std::array<int, 2> kSmoothRadii = {3, 3};
// The regions whose chroma the pixels lean toward: one more pass at a quarter of the size.
constexpr int kRegionRadius = 3;

} // namespace

void CartoonNetwork::build() {
    const int input = graph_.input({1, kSize, kSize, 3});
    const int half = halve(input);
    const int smoothed = smooth(half);
    ColourSimplification colours(graph_);
    Outlines outlines(graph_);
    const int flat = colours.flatten(smoothed, regions(smoothed));
    // The picture and the coarse edge gate go up to full size together: one resize, not two.
    const int stack = graph_.resizeBilinear(
        graph_.concat({flat, outlines.coarseGate(halve(half), kSize / 2)}), kSize, kSize);
    graph_.output(graph_.binary(BuiltinOp::Minimum, colours.bands(stack),
                                outlines.darkening(outlines.strength(input, stack))));
}

// Averages 2 x 2 blocks: a strided convolution, which runs faster here than the pooling operator.
int CartoonNetwork::halve(int image) {
    const int channels = graph_.shape(image)[3];
    ConvKernel kernel(channels, 2, 2, channels);
    for (int c = 0; c < channels; ++c)
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 2; ++x)
                kernel.at(c, y, x, c) = 0.25f;
    return graph_.conv2d(image, kernel, tflite_schema::Padding::Valid, 2);
}

// Mirrored margins feed every valid convolution, so no border is ever darkened by zeros.
int CartoonNetwork::smooth(int half) {
    int margin = 0;
    for (const int radius : kSmoothRadii)
        margin += radius;
    SectorSmoothing smoothing(graph_);
    int image = graph_.mirrorPad(half, margin, margin, margin, margin);
    for (const int radius : kSmoothRadii)
        image = smoothing.apply(image, radius);
    return image;
}

int CartoonNetwork::regions(int smoothed) {
    const int padded =
        graph_.mirrorPad(halve(smoothed), kRegionRadius, kRegionRadius, kRegionRadius, kRegionRadius);
    return graph_.resizeBilinear(SectorSmoothing(graph_).apply(padded, kRegionRadius), kSize / 2, kSize / 2);
}

std::vector<uint8_t> buildCartoonModel() {
    TfliteModelWriter writer;
    GraphBuilder graph(writer);
    CartoonNetwork(graph).build();
    return writer.serialize();
}
