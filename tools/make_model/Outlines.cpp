#include "tools/make_model/Outlines.h"

#include "tools/make_model/Luma.h"

#include <array>

namespace {

using BuiltinOp = tflite_schema::BuiltinOp;
using tflite_schema::Activation;
using tflite_schema::Padding;

// Thresholds of the Sobel gradients, in luminance (-1..1) per pixel of their own picture.
constexpr float kCoarseThreshold = 0.12f;
constexpr float kPhotoThreshold = 0.1f;
constexpr float kPictureThreshold = 0.12f;
// The strength is capped and lightly blurred before it turns into darkening, so that a line's sides
// come out antialiased and smooth when the picture is enlarged, instead of following the pixel grid.
constexpr float kStrengthCap = 2.0f;
constexpr std::array<float, 3> kSoftening = {0.15f, 0.7f, 0.15f};
// How fast the darkening follows the softened strength past its threshold.
constexpr float kSharpness = 4.0f;

} // namespace

int Outlines::coarseGate(int quarter, int side) {
    return graph_.resizeBilinear(squaredGradient(luminance(quarter), kCoarseThreshold, true), side, side);
}

int Outlines::strength(int photo, int stack) {
    ConvKernel pickGate(1, 1, 1, 4);
    pickGate.at(0, 0, 0, 3) = 1.0f;
    const int gate = graph_.conv2d(stack, pickGate);
    const int photoEdges = clearBorder(squaredGradient(luminance(photo), kPhotoThreshold, false));
    const int pictureEdges = clearBorder(squaredGradient(luminance(stack), kPictureThreshold, false));
    return soften(
        graph_.binary(BuiltinOp::Minimum, graph_.binary(BuiltinOp::Minimum, pictureEdges, photoEdges), gate));
}

// Zero margins are harmless here: the border's strength is already zero.
int Outlines::soften(int strength) {
    const int capped = graph_.binary(BuiltinOp::Minimum, strength, graph_.constantFloat({1}, {kStrengthCap}));
    ConvKernel blur(1, 3, 3, 1);
    for (size_t y = 0; y < 3; ++y)
        for (size_t x = 0; x < 3; ++x)
            blur.at(0, int(y), int(x), 0) = kSoftening[y] * kSoftening[x];
    return graph_.depthwiseConv2d(capped, blur, 1, Padding::Same);
}

int Outlines::darkening(int strength) {
    ConvKernel ramp(3, 1, 1, 1);
    ramp.activation = Activation::ReluN1To1;
    for (int c = 0; c < 3; ++c) {
        ramp.at(c, 0, 0, 0) = -kSharpness;
        ramp.bias[static_cast<size_t>(c)] = kSharpness;
    }
    return graph_.conv2d(strength, ramp);
}

// Reads r, g, b from the first three channels.
int Outlines::luminance(int image) {
    ConvKernel kernel(1, 1, 1, graph_.shape(image)[3]);
    for (int c = 0; c < 3; ++c)
        kernel.at(0, 0, 0, c) = kLuma[c];
    return graph_.conv2d(image, kernel);
}

// gx² + gy² of the Sobel gradient of one channel (after a 3 x 3 box when blurred) over the
// threshold². Blurred planes are small and get mirrored margins; the others are full size, where
// mirroring costs more than the whole gradient, so they get zero margins and clearBorder, and a
// depthwise filter, which beats a convolution's copying for a single channel.
int Outlines::squaredGradient(int plane, float threshold, bool blurred) {
    constexpr std::array<std::array<float, 3>, 3> kSobel = {{{-1, 0, 1}, {-2, 0, 2}, {-1, 0, 1}}};
    const int box = blurred ? 3 : 1;
    const int side = box + 2;
    ConvKernel kernel(2, side, side, 1);
    const float scale = 1.0f / (8.0f * static_cast<float>(box * box));
    for (int by = 0; by < box; ++by)
        for (int bx = 0; bx < box; ++bx)
            for (int y = 0; y < 3; ++y)
                for (int x = 0; x < 3; ++x) {
                    kernel.at(0, by + y, bx + x, 0) +=
                        kSobel[static_cast<size_t>(y)][static_cast<size_t>(x)] * scale;
                    kernel.at(1, by + y, bx + x, 0) +=
                        kSobel[static_cast<size_t>(x)][static_cast<size_t>(y)] * scale;
                }
    const int margin = side / 2;
    const int gradient = blurred
                             ? graph_.conv2d(graph_.mirrorPad(plane, margin, margin, margin, margin), kernel)
                             : graph_.conv2d(plane, kernel, Padding::Same);
    ConvKernel sum(1, 1, 1, 2);
    sum.at(0, 0, 0, 0) = sum.at(0, 0, 0, 1) = 1.0f / (threshold * threshold);
    return graph_.conv2d(graph_.binary(BuiltinOp::Mul, gradient, gradient), sum);
}

// Zero on the outermost rows and columns, whose gradient saw the zero margin as an edge.
int Outlines::clearBorder(int plane) {
    const auto shape = graph_.shape(plane);
    std::vector<float> rows(static_cast<size_t>(shape[1]), 1.0f),
        columns(static_cast<size_t>(shape[2]), 1.0f);
    rows.front() = rows.back() = columns.front() = columns.back() = 0.0f;
    const int rowMask = graph_.constantFloat({1, shape[1], 1, 1}, rows);
    const int columnMask = graph_.constantFloat({1, 1, shape[2], 1}, columns);
    return graph_.binary(BuiltinOp::Mul, graph_.binary(BuiltinOp::Mul, plane, rowMask), columnMask);
}
