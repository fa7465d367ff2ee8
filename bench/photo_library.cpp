// The photo library under the picker, on 2,000 camera-sized photos (4032 x 3024, grain and
// detail, about 3 MB each at quality 92): listing it newest first, one 300 x 300 thumbnail cold
// (nothing in the thumbnail cache) and cached, and the picker's first screenful of 15 cells
// cold and warm. The anchor is a bare TurboJPEG 1/8 decode of the same file in the same run.
//
// Goals: cold thumbnail at most 1.2x the anchor, cached under 3 ms; first screenful under
// 500 ms cold, under 150 ms warm.
//
// The library is made once into $TMPDIR/toonbooth-bench-library (about 6.5 GB) and reused.

#include "platform/foundation/FileManager.h"
#include "platform/graphics/ImageCodec.h"
#include "platform/graphics/ThumbnailCache.h"
#include "platform/photos/AssetImageLoader.h"
#include "platform/photos/PHAsset.h"
#include "platform/photos/PHFetchOptions.h"
#include "platform/photos/PHFetchResult.h"
#include "platform/photos/PHImageManager.h"
#include "platform/photos/PHImageRequestOptions.h"
#include "tests/support/ExifFixture.h"
#include "tests/support/TestData.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <turbojpeg.h>

namespace fs = std::filesystem;

namespace {

constexpr int kPhotos = 2000;
constexpr int kScreenful = 15;
constexpr size_t kWidth = 4032, kHeight = 3024;

// A camera-sized photo with grain, as a JPEG of quality 92.
std::vector<uint8_t> grainyPhoto() {
    const CGImageRef photo = test_data::grainyPhoto(kWidth, kHeight);
    tjhandle encoder = tjInitCompress();
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    tjCompress2(encoder, photo->bytes().data(), int(kWidth), int(photo->bytesPerRow()), int(kHeight),
                TJPF_XRGB, &jpeg, &size, TJSAMP_420, 92, 0);
    std::vector<uint8_t> bytes(jpeg, jpeg + size);
    tjFree(jpeg);
    tjDestroy(encoder);
    return bytes;
}

std::string takenAt(int index) {
    char text[32];
    std::snprintf(text, sizeof text, "2023:%02d:%02d %02d:%02d:00", 1 + index % 12, 1 + index % 28,
                  index / 60 % 24, index % 60);
    return text;
}

// Made once; a complete library (its marker file written last) is reused.
std::string library() {
    static const std::string folder = [] {
        const fs::path root = fs::temp_directory_path() / "toonbooth-bench-library";
        if (!fs::exists(root / ".complete")) {
            fs::remove_all(root);
            const auto photo = grainyPhoto();
            for (int i = 0; i < kPhotos; ++i) {
                const fs::path path =
                    root / ("roll" + std::to_string(i / 250)) / ("IMG_" + std::to_string(i) + ".jpg");
                fs::create_directories(path.parent_path());
                const auto bytes = test_data::withDateTimeOriginal(photo, takenAt(i).c_str());
                std::ofstream(path, std::ios::binary)
                    .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
            }
            std::ofstream(root / ".complete") << fs::file_size(root / "roll0" / "IMG_0.jpg");
        }
        return root.string();
    }();
    return folder;
}

// The library as the picker sees it, with a thumbnail cache of this run's own.
struct Setup {
    Setup() {
        ::setenv("XDG_PICTURES_DIR", library().c_str(), 1);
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
    const ThumbnailCache cache = ThumbnailCache::forCurrentUser();
    for (int i = 0; i < count; ++i) {
        const auto source = ThumbnailCache::sourceOf(setup().assets->objectAtIndex(size_t(i))->filePath());
        fs::remove(cache.pathFor(*source, ThumbnailCache::SizeClass::XLarge));
    }
}

void BM_Anchor_TurboJpegEighthDecode(benchmark::State& state) {
    const auto bytes =
        *FileManager::defaultManager().readFile(setup().assets->firstObject()->filePath(), 64u << 20);
    tjhandle decoder = tjInitDecompress();
    std::vector<uint8_t> pixels(504 * 378 * 4);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            tjDecompress2(decoder, bytes.data(), bytes.size(), pixels.data(), 504, 0, 378, TJPF_XRGB, 0));
    tjDestroy(decoder);
    state.counters["file_MB"] = double(bytes.size()) / 1e6;
}

void BM_ListLibrary2000(benchmark::State& state) {
    PHFetchOptions options;
    options.sortDescriptors = {NSSortDescriptor::sortDescriptorWithKey("creationDate", false)};
    for (auto _ : state) {
        auto result = PHAsset::fetchAssetsWithMediaType(PHAssetMediaType::Image, &options);
        if (result->count() != size_t(kPhotos)) state.SkipWithError("the library is incomplete");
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

void BM_Thumbnail300Cached(benchmark::State& state) {
    const auto asset = setup().assets->firstObject();
    request300(asset);
    AssetImageLoader::waitForThumbnailWrites();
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
BENCHMARK(BM_FirstScreenful15Cold)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstScreenful15Warm)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
