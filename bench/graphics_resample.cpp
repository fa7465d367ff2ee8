#include "platform/graphics/CGContext.h"
#include "platform/graphics/UIGraphics.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <vector>

namespace {

// A fine pattern with some structure, so no filter can take a shortcut through flat colour.
CGImageRef makePhoto(size_t width, size_t height) {
    std::vector<uint8_t> bytes(width * height * 4);
    for (size_t y = 0; y < height; ++y)
        for (size_t x = 0; x < width; ++x) {
            uint8_t* p = &bytes[(y * width + x) * 4];
            p[1] = uint8_t(((x + y) & 1) * 255);
            p[2] = uint8_t(x * 255 / width);
            p[3] = uint8_t((x * y) >> 5);
        }
    return CGImageCreate(width, height, 8, 32, width * 4, CGColorSpaceCreateDeviceRGB(),
                         kCGImageAlphaNoneSkipFirst, CGDataProviderCreateWithCFData(bytes), nullptr, true,
                         kCGRenderingIntentDefault);
}

void drawInto(benchmark::State& state, size_t fromW, size_t fromH, size_t toW, size_t toH,
              CGInterpolationQuality quality) {
    const CGImageRef image = makePhoto(fromW, fromH);
    const CGContextRef context = CGBitmapContextCreate(
        nullptr, toW, toH, 8, toW * 4, CGColorSpaceCreateDeviceRGB(), kCGImageAlphaNoneSkipFirst);
    CGContextSetInterpolationQuality(context, quality);
    for (auto _ : state) {
        CGContextDrawImage(context, CGRectMake(0, 0, double(toW), double(toH)), image);
        benchmark::DoNotOptimize(CGBitmapContextGetData(context));
    }
}

void BM_Downscale4032x3024To512Default(benchmark::State& state) {
    drawInto(state, 4032, 3024, 512, 512, kCGInterpolationDefault);
}

// The model's picture redrawn at a phone photo's size: high quality against the default
// (bilinear) anchor of the same run.
void BM_Upscale512To4032x3024High(benchmark::State& state) {
    drawInto(state, 512, 512, 4032, 3024, kCGInterpolationHigh);
}

void BM_Upscale512To4032x3024Default(benchmark::State& state) {
    drawInto(state, 512, 512, 4032, 3024, kCGInterpolationDefault);
}

// Full-size redraws that run on the main queue: a mirror through an image context and a
// conversion to gray.
void BM_MirrorPhoto4032x3024(benchmark::State& state) {
    const CGImageRef image = makePhoto(4032, 3024);
    for (auto _ : state) {
        UIGraphicsBeginImageContextWithOptions(CGSizeMake(4032, 3024), false, 1);
        const CGContextRef context = UIGraphicsGetCurrentContext();
        CGContextTranslateCTM(context, 2016, 1512);
        CGContextScaleCTM(context, -1, -1);
        CGContextTranslateCTM(context, -2016, -1512);
        CGContextDrawImage(context, CGRectMake(0, 0, 4032, 3024), image);
        benchmark::DoNotOptimize(UIGraphicsGetImageFromCurrentImageContext());
        UIGraphicsEndImageContext();
    }
}

void BM_GrayPhoto4032x3024(benchmark::State& state) {
    const CGImageRef image = makePhoto(4032, 3024);
    for (auto _ : state) {
        const CGContextRef context = CGBitmapContextCreate(nullptr, 4032, 3024, 8, 0,
                                                           CGColorSpaceCreateDeviceGray(), kCGImageAlphaNone);
        CGContextDrawImage(context, CGRectMake(0, 0, 4032, 3024), image);
        benchmark::DoNotOptimize(CGBitmapContextCreateImage(context));
    }
}

} // namespace

BENCHMARK(BM_MirrorPhoto4032x3024)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GrayPhoto4032x3024)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Downscale4032x3024To512Default)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Upscale512To4032x3024High)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Upscale512To4032x3024Default)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
