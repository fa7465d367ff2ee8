/*
 * Writes a folder of JPEG photos on demand and reuses it across runs. One grainy frame is encoded
 * once, and each file is that JPEG with its own DateTimeOriginal, spread over roll folders of 250.
 */
#include "bench/support/GeneratedLibrary.h"

#include "tests/support/ExifFixture.h"
#include "tests/support/TestData.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <turbojpeg.h>

namespace fs = std::filesystem;

namespace bench_library {

namespace {

constexpr size_t kWidth = 4032, kHeight = 3024;
// With 250 per roll, 2,000 photos land in roll0 to roll7.
constexpr int kPhotosPerRoll = 250;

// A camera-sized photo with grain, as a JPEG of quality 92, as cameras write it.
std::vector<uint8_t> grainyPhoto() {
    const CGImageRef photo = test_data::grainyPhoto(kWidth, kHeight);
    tjhandle encoder = tjInitCompress();
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    // 4:2:0 subsampling at quality 92; the encoder's output buffer is copied out and then freed.
    tjCompress2(encoder, photo->bytes().data(), int(kWidth), int(photo->bytesPerRow()), int(kHeight),
                TJPF_XRGB, &jpeg, &size, TJSAMP_420, 92, 0);
    std::vector<uint8_t> bytes(jpeg, jpeg + size);
    tjFree(jpeg);
    tjDestroy(encoder);
    return bytes;
}

std::string takenAt(int index) {
    char text[32];
    // Index 61 gives month 1 + 61 % 12 = 2, day 1 + 61 % 28 = 6, hour 61 / 60 % 24 = 1 and minute
    // 61 % 60 = 1: "2023:02:06 01:01:00".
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
    // Clears anything a partial earlier run left behind.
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
    // The marker is written only after every photo, and library() checks only whether it exists;
    // it holds the first photo's size.
    std::ofstream(root / ".complete") << fs::file_size(root / "roll0" / "IMG_0.jpg");
}

} // namespace

std::string library(int photos) {
    const fs::path root = folderFor(photos);
    if (!fs::exists(root / ".complete")) make(root, photos);
    return root.string();
}

} // namespace bench_library
