#include "tools/make_model/SectorSmoothing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace {

using BuiltinOp = tflite_schema::BuiltinOp;

constexpr int kSectors = 8;
constexpr float kVarianceFloor = 3e-3f;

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

int SectorSmoothing::apply(int image, int radius) {
    const int squares = graph_.binary(BuiltinOp::Mul, image, image);
    ConvKernel sum(1, 1, 1, 3);
    for (int c = 0; c < 3; ++c)
        sum.at(0, 0, 0, c) = 1.0f;
    const int wedges = statistics(graph_.concat({image, graph_.conv2d(squares, sum)}), radius);
    return blend(weights(wedges), wedges);
}

// One convolution gives every wedge's weighted means: r, g, b (kSectors x 3 channels, wedge by
// wedge) followed by r² + g² + b² (kSectors channels).
int SectorSmoothing::statistics(int features, int radius) {
    int total = 0;
    const auto taps = sectorTaps(radius, total);
    const int side = 2 * radius + 1;
    ConvKernel kernel(kSectors * 4, side, side, 4);
    kernel.step = 1.0f / static_cast<float>(total);
    for (int s = 0; s < kSectors; ++s) {
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const float weight = static_cast<float>(taps[s][y * side + x]) / static_cast<float>(total);
                for (int c = 0; c < 3; ++c)
                    kernel.at(s * 3 + c, y, x, c) = weight;
                kernel.at(kSectors * 3 + s, y, x, 3) = weight;
            }
        }
    }
    return graph_.conv2d(features, kernel);
}

// Weights (variance + floor)^-4: the calmest wedge dominates, flat areas average all wedges.
int SectorSmoothing::weights(int statistics) {
    const int squares = graph_.binary(BuiltinOp::Mul, statistics, statistics);
    ConvKernel energy(kSectors, 1, 1, kSectors * 4);
    ConvKernel meanSquares(kSectors, 1, 1, kSectors * 4);
    for (int s = 0; s < kSectors; ++s) {
        energy.at(s, 0, 0, kSectors * 3 + s) = 1.0f;
        energy.bias[static_cast<size_t>(s)] = kVarianceFloor;
        for (int c = 0; c < 3; ++c)
            meanSquares.at(s, 0, 0, s * 3 + c) = -1.0f;
    }
    const int variance =
        graph_.binary(BuiltinOp::Add, graph_.conv2d(statistics, energy), graph_.conv2d(squares, meanSquares));
    const int root = graph_.unary(BuiltinOp::Rsqrt, variance);
    const int power2 = graph_.binary(BuiltinOp::Mul, root, root);
    const int power4 = graph_.binary(BuiltinOp::Mul, power2, power2);
    return graph_.binary(BuiltinOp::Mul, power4, power4);
}

int SectorSmoothing::blend(int weights, int statistics) {
    ConvKernel expand(kSectors * 4, 1, 1, kSectors);
    ConvKernel gather(3, 1, 1, kSectors * 4);
    ConvKernel total(3, 1, 1, kSectors);
    for (int s = 0; s < kSectors; ++s) {
        for (int c = 0; c < 3; ++c) {
            expand.at(s * 3 + c, 0, 0, s) = 1.0f;
            gather.at(c, 0, 0, s * 3 + c) = 1.0f;
            total.at(c, 0, 0, s) = 1.0f;
        }
    }
    const int weighted = graph_.binary(BuiltinOp::Mul, graph_.conv2d(weights, expand), statistics);
    return graph_.binary(BuiltinOp::Div, graph_.conv2d(weighted, gather), graph_.conv2d(weights, total));
}
