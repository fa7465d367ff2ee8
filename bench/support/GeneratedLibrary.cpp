#include "bench/support/GeneratedLibrary.h"

#include "platform/foundation/FileManager.h"
#include "platform/graphics/UIGraphics.h"
#include "tests/support/ExifFixture.h"
#include "tests/support/TestData.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>
#include <turbojpeg.h>

namespace fs = std::filesystem;

namespace bench_library {

namespace {

constexpr size_t kWidth = 4032, kHeight = 3024;
constexpr int kPhotosPerRoll = 250;

// A test photo stretched to a camera's size, with film grain so that it compresses like a
// real photo and not like a smooth upscale.
std::vector<uint8_t> grainyPhoto() {
    const auto source = test_data::orientationPhoto("Landscape_1");
    UIGraphicsBeginImageContextWithOptions(CGSizeMake(kWidth, kHeight), true, 1);
    source->drawInRect(CGRectMake(0, 0, kWidth, kHeight));
    const CGImageRef stretched = UIGraphicsGetImageFromCurrentImageContext()->CGImage();
    UIGraphicsEndImageContext();
    std::vector<uint8_t> rgb(kWidth * kHeight * 3);
    std::mt19937 random(2024);
    std::normal_distribution<float> grain(0, 5);
    for (size_t y = 0; y < kHeight; ++y)
        for (size_t x = 0; x < kWidth; ++x)
            for (size_t c = 0; c < 3; ++c) {
                const float value = stretched->row(y)[4 * x + 2 - c] + grain(random); // BGRA
                rgb[(y * kWidth + x) * 3 + c] = uint8_t(std::clamp(value, 0.f, 255.f));
            }
    tjhandle encoder = tjInitCompress();
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    tjCompress2(encoder, rgb.data(), int(kWidth), 0, int(kHeight), TJPF_RGB, &jpeg, &size, TJSAMP_420, 92, 0);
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

fs::path folderFor(int photos) {
    const fs::path tmp = fs::temp_directory_path();
    return photos == kFullLibrary ? tmp / "toonbooth-bench-library"
                                  : tmp / ("toonbooth-bench-library-" + std::to_string(photos));
}

// A complete library (its marker file written last) is reused.
void make(const fs::path& root, int photos) {
    fs::remove_all(root);
    const auto photo = grainyPhoto();
    for (int i = 0; i < photos; ++i) {
        const fs::path path =
            root / ("roll" + std::to_string(i / kPhotosPerRoll)) / ("IMG_" + std::to_string(i) + ".jpg");
        fs::create_directories(path.parent_path());
        const auto bytes = test_data::withDateTimeOriginal(photo, takenAt(i).c_str());
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    std::ofstream(root / ".complete") << fs::file_size(root / "roll0" / "IMG_0.jpg");
}

} // namespace

std::string library(int photos) {
    const fs::path root = folderFor(photos);
    if (!fs::exists(root / ".complete")) make(root, photos);
    return root.string();
}

void anchorEighthDecode(benchmark::State& state, const std::string& photoPath) {
    const auto bytes = *FileManager::defaultManager().readFile(photoPath, 64u << 20);
    tjhandle decoder = tjInitDecompress();
    std::vector<uint8_t> pixels(kWidth / 8 * kHeight / 8 * 4);
    for (auto _ : state)
        benchmark::DoNotOptimize(tjDecompress2(decoder, bytes.data(), bytes.size(), pixels.data(), kWidth / 8,
                                               0, kHeight / 8, TJPF_XRGB, 0));
    tjDestroy(decoder);
    state.counters["file_MB"] = double(bytes.size()) / 1e6;
}

double threadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

} // namespace bench_library
