// The photo library under the picker, on 2,000 camera-sized photos (4032 x 3024, grain and
// detail, about 3 MB each at quality 92): listing it newest first, one 300 x 300 thumbnail cold
// (nothing in the thumbnail cache), cached on disk and recent (still held by the image manager),
// and the picker's first screenful of 15 cells cold and warm. The anchor is a bare TurboJPEG 1/8 decode of
// the same file in the same run.
//
// Goals: cold thumbnail at most 1.2x the anchor, cached under 3 ms; first screenful under
// 500 ms cold, under 150 ms warm.
//
// The library is made once into $TMPDIR/toonbooth-bench-library (about 6.5 GB) and reused
// (bench/support/GeneratedLibrary.h).

#include "bench/support/Anchors.h"
#include "bench/support/GeneratedLibrary.h"
#include "platform/graphics/ThumbnailCache.h"
#include "platform/photos/AssetImageLoader.h"
#include "platform/photos/PHAsset.h"
#include "platform/photos/PHFetchOptions.h"
#include "platform/photos/PHFetchResult.h"
#include "platform/photos/PHImageManager.h"
#include "platform/photos/PHImageRequestOptions.h"

#include <benchmark/benchmark.h>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

constexpr int kScreenful = 15;

// The library as the picker sees it, with a thumbnail cache of this run's own.
struct Setup {
    Setup() {
        ::setenv("XDG_PICTURES_DIR", bench_library::library().c_str(), 1);
        cache = fs::temp_directory_path() / ("toonbooth-bench-cache-" + std::to_string(::getpid()));
        ::setenv("XDG_CACHE_HOME", cache.c_str(), 1);
        fs::create_directories(cache);
        PHFetchOptions options;
        options.sortDescriptors = {NSSortDescriptor::sortDescriptorWithKey("creationDate", false)};
        assets = PHAsset::fetchAssetsWithMediaType(PHAssetMediaType::Image, &options);
    }
    ~Setup() { fs::remove_all(cache); }

    fs::path cache;
    std::shared_ptr<PHFetchResult> assets;
};

Setup& setup() {
    static Setup instance;
    return instance;
}

std::shared_ptr<UIImage> request300(const std::shared_ptr<PHAsset>& asset) {
    auto options = std::make_shared<PHImageRequestOptions>();
    options->synchronous = true;
    std::shared_ptr<UIImage> result;
    PHImageManager::defaultManager().requestImageForAsset(
        asset, {300, 300}, PHImageContentMode::AspectFit, options,
        [&](std::shared_ptr<UIImage> image) { result = image; });
    return result;
}

void forgetThumbnails(int count) {
    AssetImageLoader::waitForThumbnailWrites();
    PHImageManager::defaultManager().forgetRecentImages();
    const ThumbnailCache cache = ThumbnailCache::forCurrentUser();
    for (int i = 0; i < count; ++i) {
        const auto source = ThumbnailCache::sourceOf(setup().assets->objectAtIndex(size_t(i))->filePath());
        fs::remove(cache.pathFor(*source, ThumbnailCache::SizeClass::XLarge));
    }
}

void BM_Anchor_TurboJpegEighthDecode(benchmark::State& state) {
    bench_support::timeTurboJpegDecode(state, setup().assets->firstObject()->filePath(), 8);
}

void BM_ListLibrary2000(benchmark::State& state) {
    PHFetchOptions options;
    options.sortDescriptors = {NSSortDescriptor::sortDescriptorWithKey("creationDate", false)};
    for (auto _ : state) {
        auto result = PHAsset::fetchAssetsWithMediaType(PHAssetMediaType::Image, &options);
        if (result->count() != size_t(bench_library::kFullLibrary))
            state.SkipWithError("the library is incomplete");
    }
}

void BM_Thumbnail300Cold(benchmark::State& state) {
    const auto asset = setup().assets->firstObject();
    for (auto _ : state) {
        state.PauseTiming();
        forgetThumbnails(1);
        state.ResumeTiming();
        if (!request300(asset)) state.SkipWithError("no thumbnail");
    }
}

// From the thumbnail cache on disk.
void BM_Thumbnail300Cached(benchmark::State& state) {
    const auto asset = setup().assets->firstObject();
    request300(asset);
    AssetImageLoader::waitForThumbnailWrites();
    for (auto _ : state) {
        state.PauseTiming();
        PHImageManager::defaultManager().forgetRecentImages();
        state.ResumeTiming();
        if (!request300(asset)) state.SkipWithError("no thumbnail");
    }
}

// Asked for again while the image manager still holds it.
void BM_Thumbnail300Recent(benchmark::State& state) {
    const auto asset = setup().assets->firstObject();
    request300(asset);
    for (auto _ : state)
        if (!request300(asset)) state.SkipWithError("no thumbnail");
}

void firstScreenful() {
    for (int i = 0; i < kScreenful; ++i)
        benchmark::DoNotOptimize(request300(setup().assets->objectAtIndex(size_t(i))));
}

void BM_FirstScreenful15Cold(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        forgetThumbnails(kScreenful);
        state.ResumeTiming();
        firstScreenful();
    }
}

void BM_FirstScreenful15Warm(benchmark::State& state) {
    firstScreenful();
    AssetImageLoader::waitForThumbnailWrites();
    for (auto _ : state)
        firstScreenful();
}

} // namespace

BENCHMARK(BM_Anchor_TurboJpegEighthDecode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListLibrary2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Thumbnail300Cold)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Thumbnail300Cached)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Thumbnail300Recent)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FirstScreenful15Cold)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstScreenful15Warm)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
