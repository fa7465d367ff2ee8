// The blend screen's render: "CIMix" of two pictures into a new bitmap, as each slider step does.
//
//   bench_coreimage_mix                       everything
//   bench/coreimage_mix.sh [build dir]        medians of 9 runs and the ratios between them
//
// Goal: a slider step (render + redraw) under 8 ms, so the render should be a small part of it.
// Anchors in the same run: a plain copy of one 1080 × 1080 picture and, when the build found
// OpenCV's core library (libopencv-core-dev; benchmarks only), cv::addWeighted on the same bytes.

#include "bench/support/Anchors.h"
#include "platform/coreimage/CIContext.h"
#include "platform/coreimage/CIFilter.h"
#include "platform/coreimage/MixKernel.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <vector>

#ifdef TOONBOOTH_WITH_OPENCV
#include <opencv2/core.hpp>
#endif

namespace {

constexpr size_t kSide = 1080;
constexpr double kAmount = 0.8; // the slider's starting value

// A picture with fine structure in every byte; alpha 255 unless translucent.
std::vector<uint8_t> pictureBytes(size_t width, size_t height, unsigned seed) {
    std::vector<uint8_t> bytes(width * height * 4);
    for (size_t y = 0; y < height; ++y)
        for (size_t x = 0; x < width; ++x) {
            uint8_t* p = &bytes[(y * width + x) * 4];
            p[0] = uint8_t(x * 255 / width + seed);
            p[1] = uint8_t(y * 255 / height);
            p[2] = uint8_t(((x ^ y) + seed) & 0xFF);
            p[3] = 255;
        }
    return bytes;
}

// Stock pictures decode as X R G B; a library photo is redrawn into premultiplied B G R A.
CGImageRef picture(size_t width, size_t height, unsigned seed, CGImageAlphaInfo layout) {
    const CGBitmapInfo info = layout == kCGImageAlphaNoneSkipFirst
                                  ? CGBitmapInfo(kCGImageAlphaNoneSkipFirst)
                                  : kCGImageAlphaPremultipliedFirst | kCGBitmapByteOrder32Little;
    return CGImageCreate(width, height, 8, 32, width * 4, CGColorSpaceCreateDeviceRGB(), info,
                         CGDataProviderCreateWithCFData(pictureBytes(width, height, seed)), nullptr, true,
                         kCGRenderingIntentDefault);
}

// What renderBlend does: two images from the bitmaps, the filter, a new context, a new bitmap.
void renderBlend(benchmark::State& state, const CGImageRef& background, const CGImageRef& input) {
    for (auto _ : state) {
        const CIImageRef first = CIImage::imageWithCGImage(background);
        const CIImageRef second = CIImage::imageWithCGImage(input);
        const CIImageRef blend = second->imageByApplyingFilter(
            "CIMix", {{kCIInputBackgroundImageKey, first}, {kCIInputAmountKey, kAmount}});
        CGImageRef out = CIContext::context()->createCGImage(blend, blend->extent());
        benchmark::DoNotOptimize(out);
    }
}

void BM_RenderStockPair1080(benchmark::State& state) {
    renderBlend(state, picture(kSide, kSide, 1, kCGImageAlphaNoneSkipFirst),
                picture(kSide, kSide, 2, kCGImageAlphaNoneSkipFirst));
}

void BM_RenderPhoto1024x768OverStock1080(benchmark::State& state) {
    renderBlend(state, picture(kSide, kSide, 1, kCGImageAlphaNoneSkipFirst),
                picture(1024, 768, 2, kCGImageAlphaPremultipliedFirst));
}

// The mix alone, on one thread, over two 1080 × 1080 pictures already in the working layout.
struct Pair {
    std::vector<uint8_t> background = pictureBytes(kSide, kSide, 1);
    std::vector<uint8_t> input = pictureBytes(kSide, kSide, 2);
    std::vector<uint8_t> out = std::vector<uint8_t>(kSide * kSide * 4);
};

void BM_MixOnly1080(benchmark::State& state) {
    Pair pair;
    const uint16_t weight = mixWeight(kAmount);
    for (auto _ : state) {
        mixBytes(pair.background.data(), pair.input.data(), pair.out.size(), weight, pair.out.data());
        benchmark::DoNotOptimize(pair.out.data());
    }
}

void BM_CopyAnchor1080(benchmark::State& state) {
    bench_support::timeCopy(state, pictureBytes(kSide, kSide, 2));
}

#ifdef TOONBOOTH_WITH_OPENCV
void BM_OpenCVAddWeighted1080(benchmark::State& state) {
    Pair pair;
    cv::setNumThreads(1);
    const int side = int(kSide);
    const cv::Mat background(side, side, CV_8UC4, pair.background.data());
    const cv::Mat input(side, side, CV_8UC4, pair.input.data());
    cv::Mat out(side, side, CV_8UC4, pair.out.data());
    for (auto _ : state) {
        cv::addWeighted(input, kAmount, background, 1 - kAmount, 0, out);
        benchmark::DoNotOptimize(pair.out.data());
    }
}
BENCHMARK(BM_OpenCVAddWeighted1080)->Unit(benchmark::kMicrosecond);
#endif

} // namespace

BENCHMARK(BM_CopyAnchor1080)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MixOnly1080)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RenderStockPair1080)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_RenderPhoto1024x768OverStock1080)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK_MAIN();
