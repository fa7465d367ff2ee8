#include "tools/make_model/ColourSimplification.h"

#include "tools/make_model/Luma.h"

#include <array>

namespace {

using BuiltinOp = tflite_schema::BuiltinOp;
using tflite_schema::Activation;
using Matrix3 = std::array<std::array<float, 3>, 3>;

// Share of a pixel's own chroma that it keeps; the rest is its region's.
constexpr float kOwnChroma = 0.3f;
// Opponent values (red-green, yellow-blue) this close to neutral become neutral; the rest shrink
// by as much and are then scaled back up.
constexpr float kTintShrink = 0.05f;
constexpr float kChromaGain = 1.15f;
// Luminance bands in bytes: thresholds between them and the level each band takes. The darkest
// level stays above half its band's top, so that shadows keep their detail instead of turning
// into outline-dark blotches.
constexpr std::array<float, 4> kBandThresholds = {56, 104, 152, 200};
constexpr std::array<float, 5> kBandLevels = {40, 80, 128, 176, 224};
constexpr float kBandSharpness = 16.0f;
constexpr float kBandStrength = 0.75f;

// Rows: luminance, red-green, yellow-blue of r, g, b.
constexpr Matrix3 kOpponent = {{{kLuma[0], kLuma[1], kLuma[2]}, {1.0f, -1.0f, 0.0f}, {0.5f, 0.5f, -1.0f}}};

Matrix3 invert(const Matrix3& m) {
    const float det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                      m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                      m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    Matrix3 result{};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            const int r1 = (c + 1) % 3, r2 = (c + 2) % 3, c1 = (r + 1) % 3, c2 = (r + 2) % 3;
            result[r][c] = (m[r1][c1] * m[r2][c2] - m[r1][c2] * m[r2][c1]) / det;
        }
    return result;
}

float valueOfByte(float byte) {
    return byte / 127.5f - 1.0f;
}

} // namespace

int ColourSimplification::flatten(int smoothed, int region) {
    return neutralizeTints(pullChroma(smoothed, region));
}

// r, g, b minus the luminance is the chroma; the luminance stays the pixel's own.
int ColourSimplification::pullChroma(int smoothed, int region) {
    ConvKernel own(3, 1, 1, 3), theirs(3, 1, 1, 3);
    for (int c = 0; c < 3; ++c)
        for (int i = 0; i < 3; ++i) {
            const float chroma = (c == i ? 1.0f : 0.0f) - kLuma[i];
            own.at(c, 0, 0, i) = kOwnChroma * chroma + kLuma[i];
            theirs.at(c, 0, 0, i) = (1 - kOwnChroma) * chroma;
        }
    return graph_.binary(BuiltinOp::Add, graph_.conv2d(smoothed, own), graph_.conv2d(region, theirs));
}

// Each opponent value v becomes gain * (relu(v - shrink) - relu(-v - shrink)): four clamped
// channels, turned back into r, g, b together with the untouched luminance.
int ColourSimplification::neutralizeTints(int colour) {
    const Matrix3 back = invert(kOpponent);
    ConvKernel parts(4, 1, 1, 3);
    parts.activation = Activation::Relu;
    ConvKernel rebuild(3, 1, 1, 4), luminance(3, 1, 1, 3);
    for (int axis = 1; axis <= 2; ++axis)
        for (int sign = 0; sign < 2; ++sign) {
            const int channel = (axis - 1) * 2 + sign;
            const float direction = sign == 0 ? 1.0f : -1.0f;
            for (int i = 0; i < 3; ++i)
                parts.at(channel, 0, 0, i) = direction * kOpponent[axis][i];
            parts.bias[static_cast<size_t>(channel)] = -kTintShrink;
            for (int c = 0; c < 3; ++c)
                rebuild.at(c, 0, 0, channel) = kChromaGain * direction * back[c][axis];
        }
    for (int c = 0; c < 3; ++c)
        for (int i = 0; i < 3; ++i)
            luminance.at(c, 0, 0, i) = back[c][0] * kOpponent[0][i];
    return graph_.binary(BuiltinOp::Add, graph_.conv2d(colour, luminance),
                         graph_.conv2d(graph_.conv2d(colour, parts), rebuild), Activation::ReluN1To1);
}

// Clamped ramps around each threshold add up to a staircase whose treads are the band levels;
// the result mixes it with the luminance it replaces.
int ColourSimplification::bands(int stack) {
    const int channels = graph_.shape(stack)[3];
    const int count = static_cast<int>(kBandThresholds.size());
    ConvKernel ramps(count, 1, 1, channels);
    ramps.activation = Activation::ReluN1To1;
    for (int k = 0; k < count; ++k) {
        for (int c = 0; c < 3; ++c)
            ramps.at(k, 0, 0, c) = kBandSharpness * kLuma[c];
        ramps.bias[static_cast<size_t>(k)] =
            -kBandSharpness * valueOfByte(kBandThresholds[static_cast<size_t>(k)]);
    }
    ConvKernel keep(3, 1, 1, channels), staircase(3, 1, 1, count);
    for (int c = 0; c < 3; ++c) {
        for (int i = 0; i < 3; ++i)
            keep.at(c, 0, 0, i) = (c == i ? 1.0f : 0.0f) - kBandStrength * kLuma[i];
        float base = valueOfByte(kBandLevels[0]);
        for (int k = 0; k < count; ++k) {
            const float rise =
                (kBandLevels[static_cast<size_t>(k) + 1] - kBandLevels[static_cast<size_t>(k)]) / 127.5f;
            staircase.at(c, 0, 0, k) = kBandStrength * rise / 2.0f;
            base += rise / 2.0f;
        }
        staircase.bias[static_cast<size_t>(c)] = kBandStrength * base;
    }
    return graph_.binary(BuiltinOp::Add, graph_.conv2d(stack, keep),
                         graph_.conv2d(graph_.conv2d(stack, ramps), staircase), Activation::ReluN1To1);
}
