#include "tools/make_model/CartoonNetwork.h"

#include "tools/make_model/TfliteModelWriter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <numeric>

namespace {

using BuiltinOp = tflite_schema::BuiltinOp;

constexpr int kSectors = 8;
constexpr std::array<int, 2> kSmoothRadii = {3, 3};
constexpr float kVarianceFloor = 3e-3f;
constexpr int kEdgeRadius = 2;
// The edge filter runs at full size on a margin carried over from half size.
static_assert(kEdgeRadius % 2 == 0);
constexpr float kEdgeThreshold = 0.45f;
constexpr float kEdgeSharpness = 4.0f;
constexpr int kBands = 6;
constexpr float kBandSharpness = 16.0f;
constexpr float kBandStrength = 0.8f;
constexpr float kSaturation = 1.35f;
constexpr std::array<float, 3> kLuma = {0.299f, 0.587f, 0.114f};

// Shape of one smoothing sector: a Gaussian disc cut into wedges that overlap their neighbours.
std::vector<double> sectorShape(int radius, int sector) {
    const int side = 2 * radius + 1;
    const double sigma = radius / 1.5;
    const double centre = 2.0 * std::numbers::pi * sector / kSectors;
    const double halfWidth = 2.0 * std::numbers::pi / kSectors;
    std::vector<double> shape(static_cast<size_t>(side * side), 0.0);
    for (int y = -radius; y <= radius; ++y) {
        for (int x = -radius; x <= radius; ++x) {
            const double distance = std::hypot(x, y);
            if (distance > radius + 0.5) continue;
            double angular = 1.0;
            if (distance > 0.0) {
                const double offset = std::remainder(std::atan2(-y, x) - centre, 2.0 * std::numbers::pi);
                angular = std::fabs(offset) < halfWidth
                              ? 0.5 * (1.0 + std::cos(offset * std::numbers::pi / halfWidth))
                              : 0.0;
            }
            shape[static_cast<size_t>((y + radius) * side + x + radius)] =
                angular * std::exp(-distance * distance / (2.0 * sigma * sigma));
        }
    }
    return shape;
}

// Splits total into integer taps proportional to shape (largest remainders get the spare units),
// so that every sector sums exactly to total and int8 storage keeps each weighted mean unbiased.
std::vector<int> apportion(const std::vector<double>& shape, int total) {
    const double sum = std::accumulate(shape.begin(), shape.end(), 0.0);
    std::vector<int> taps(shape.size());
    std::vector<std::pair<double, size_t>> remainders;
    int assigned = 0;
    for (size_t i = 0; i < shape.size(); ++i) {
        const double ideal = shape[i] / sum * total;
        taps[i] = static_cast<int>(std::floor(ideal));
        assigned += taps[i];
        remainders.emplace_back(ideal - taps[i], i);
    }
    std::sort(remainders.rbegin(), remainders.rend());
    for (int i = 0; i < total - assigned; ++i)
        taps[remainders[static_cast<size_t>(i)].second] += 1;
    return taps;
}

// Integer taps of every sector, all summing to the returned total.
std::vector<std::vector<int>> sectorTaps(int radius, int& total) {
    std::vector<std::vector<double>> shapes;
    double peak = 0.0;
    for (int s = 0; s < kSectors; ++s) {
        shapes.push_back(sectorShape(radius, s));
        const double sum = std::accumulate(shapes.back().begin(), shapes.back().end(), 0.0);
        peak = std::max(peak, *std::max_element(shapes.back().begin(), shapes.back().end()) / sum);
    }
    total = static_cast<int>(std::floor(126.0 / peak));
    std::vector<std::vector<int>> taps;
    for (const auto& shape : shapes)
        taps.push_back(apportion(shape, total));
    return taps;
}

} // namespace

void CartoonNetwork::build() {
    const int input = graph_.input({1, kSize, kSize, 3});
    const int half = graph_.averagePool(input, 2, 2);
    // Mirrored margins feed every valid convolution, so no border is ever darkened by zeros.
    const int edgeMargin = (kEdgeRadius + 1) / 2;
    int margin = edgeMargin;
    for (const int radius : kSmoothRadii)
        margin += radius;
    int image = graph_.mirrorPad(half, margin, margin, margin, margin);
    for (const int radius : kSmoothRadii)
        image = smooth(image, radius);
    const int upsampled = graph_.resizeBilinear(image, kSize + 4 * edgeMargin, kSize + 4 * edgeMargin);
    graph_.output(stylize(upsampled));
}

// One pass of a sector (generalised Kuwahara) filter: each pixel takes the mean colour of the
// wedges around it, weighted towards the wedges of least variance. Shrinks the image by radius.
int CartoonNetwork::smooth(int image, int radius) {
    const int squares = graph_.binary(BuiltinOp::Mul, image, image);
    ConvKernel sum(1, 1, 1, 3);
    for (int c = 0; c < 3; ++c)
        sum.at(0, 0, 0, c) = 1.0f;
    const int features = graph_.concat({image, graph_.conv2d(squares, sum)});
    const SectorStatistics statistics = sectorStatistics(features, radius);
    return blendSectors(sectorWeights(statistics), statistics.means);
}

// Weighted means of r, g, b (kSectors x 3 channels) and of r² + g² + b² (kSectors channels).
CartoonNetwork::SectorStatistics CartoonNetwork::sectorStatistics(int features, int radius) {
    int total = 0;
    const auto taps = sectorTaps(radius, total);
    const int side = 2 * radius + 1;
    ConvKernel colour(kSectors * 3, side, side, 4);
    ConvKernel energy(kSectors, side, side, 4);
    colour.step = energy.step = 1.0f / static_cast<float>(total);
    for (int s = 0; s < kSectors; ++s) {
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const float weight = static_cast<float>(taps[s][y * side + x]) / static_cast<float>(total);
                for (int c = 0; c < 3; ++c)
                    colour.at(s * 3 + c, y, x, c) = weight;
                energy.at(s, y, x, 3) = weight;
            }
        }
    }
    return {graph_.conv2d(features, colour), graph_.conv2d(features, energy)};
}

// Weights (variance + floor)^-4: the calmest wedge dominates, flat areas average all wedges.
int CartoonNetwork::sectorWeights(const SectorStatistics& statistics) {
    const int squares = graph_.binary(BuiltinOp::Mul, statistics.means, statistics.means);
    ConvKernel sumPerSector(kSectors, 1, 1, kSectors * 3);
    for (int s = 0; s < kSectors; ++s) {
        for (int c = 0; c < 3; ++c)
            sumPerSector.at(s, 0, 0, s * 3 + c) = 1.0f;
        sumPerSector.bias[s] = -kVarianceFloor;
    }
    const int variance =
        graph_.binary(BuiltinOp::Sub, statistics.energies, graph_.conv2d(squares, sumPerSector));
    const int root = graph_.unary(BuiltinOp::Rsqrt, variance);
    const int power2 = graph_.binary(BuiltinOp::Mul, root, root);
    const int power4 = graph_.binary(BuiltinOp::Mul, power2, power2);
    return graph_.binary(BuiltinOp::Mul, power4, power4);
}

int CartoonNetwork::blendSectors(int weights, int means) {
    ConvKernel expand(kSectors * 3, 1, 1, kSectors);
    ConvKernel gather(3, 1, 1, kSectors * 3);
    ConvKernel total(3, 1, 1, kSectors);
    for (int s = 0; s < kSectors; ++s) {
        for (int c = 0; c < 3; ++c) {
            expand.at(s * 3 + c, 0, 0, s) = 1.0f;
            gather.at(c, 0, 0, s * 3 + c) = 1.0f;
            total.at(c, 0, 0, s) = 1.0f;
        }
    }
    const int weighted = graph_.binary(BuiltinOp::Mul, graph_.conv2d(weights, expand), means);
    return graph_.binary(BuiltinOp::Div, graph_.conv2d(weighted, gather), graph_.conv2d(weights, total));
}

// Crops the margin off the colour and adds the Sobel gradient of the luminance: r, g, b, gx, gy.
int CartoonNetwork::colourAndGradient(int image) {
    constexpr std::array<std::array<float, 3>, 3> kSobel = {{{-1, 0, 1}, {-2, 0, 2}, {-1, 0, 1}}};
    const int side = 2 * kEdgeRadius + 1;
    ConvKernel kernel(5, side, side, 3);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            for (int c = 0; c < 3; ++c) {
                kernel.at(3, kEdgeRadius - 1 + y, kEdgeRadius - 1 + x, c) = kSobel[y][x] * kLuma[c] / 2.0f;
                kernel.at(4, kEdgeRadius - 1 + y, kEdgeRadius - 1 + x, c) = kSobel[x][y] * kLuma[c] / 2.0f;
            }
        }
    }
    for (int c = 0; c < 3; ++c)
        kernel.at(c, kEdgeRadius, kEdgeRadius, c) = 1.0f;
    return graph_.conv2d(image, kernel);
}

// Soft steps: kBands luminance thresholds, then one channel that falls from 1 to -1 where the
// gradient passes the outline threshold.
int CartoonNetwork::steps(int colourAndGradient) {
    ConvKernel bands(kBands + 1, 1, 1, 5);
    for (int k = 0; k < kBands; ++k) {
        const float threshold = -1.0f + 2.0f * static_cast<float>(k + 1) / (kBands + 1);
        for (int c = 0; c < 3; ++c)
            bands.at(k, 0, 0, c) = kBandSharpness * kLuma[c];
        bands.bias[k] = -kBandSharpness * threshold;
    }
    ConvKernel outline(kBands + 1, 1, 1, 5);
    outline.at(kBands, 0, 0, 3) = outline.at(kBands, 0, 0, 4) =
        -kEdgeSharpness / (kEdgeThreshold * kEdgeThreshold);
    outline.bias[kBands] = kEdgeSharpness;
    const int squares = graph_.binary(BuiltinOp::Mul, colourAndGradient, colourAndGradient);
    return graph_.unary(BuiltinOp::Tanh,
                        graph_.binary(BuiltinOp::Add, graph_.conv2d(colourAndGradient, bands),
                                      graph_.conv2d(squares, outline)));
}

// Livelier colour with soft luminance bands, then the outline as a darken blend.
int CartoonNetwork::stylize(int image) {
    const int source = colourAndGradient(image);
    const int tanhs = steps(source);
    ConvKernel base(3, 1, 1, 5);
    ConvKernel bands(3, 1, 1, kBands + 1);
    ConvKernel outline(3, 1, 1, kBands + 1);
    const float lumaShare = 1.0f - kSaturation - kBandStrength;
    for (int c = 0; c < 3; ++c) {
        for (int i = 0; i < 3; ++i)
            base.at(c, 0, 0, i) = (c == i ? kSaturation : 0.0f) + lumaShare * kLuma[i];
        for (int k = 0; k < kBands; ++k)
            bands.at(c, 0, 0, k) = kBandStrength / (kBands + 1);
        outline.at(c, 0, 0, kBands) = 1.0f;
    }
    // Clamped to the output range; the outline below is a tanh and stays inside it too.
    const int colour = graph_.binary(BuiltinOp::Add, graph_.conv2d(source, base), graph_.conv2d(tanhs, bands),
                                     tflite_schema::Activation::ReluN1To1);
    return graph_.binary(BuiltinOp::Minimum, colour, graph_.conv2d(tanhs, outline));
}

std::vector<uint8_t> buildCartoonModel() {
    TfliteModelWriter writer;
    GraphBuilder graph(writer);
    CartoonNetwork(graph).build();
    return writer.serialize();
}
