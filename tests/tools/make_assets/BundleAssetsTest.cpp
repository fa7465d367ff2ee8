// Checks the files that the build draws and copies into the bundle, reading them with Cairo
// and TurboJPEG directly.

#include <algorithm>
#include <cairo.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <string>
#include <turbojpeg.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kBundle = TOONBOOTH_BUNDLE_DIR;

std::vector<std::string> numbered(const std::string& prefix, int first, int last, const std::string& suffix) {
    std::vector<std::string> names;
    for (int i = first; i <= last; ++i)
        names.push_back(prefix + std::to_string(i) + suffix);
    return names;
}

const std::vector<std::string> kIcons = {
    "icon_camera",  "icon_photo",   "icon_collage",   "icon_shape",  "icon_blend",   "icon_mywork",
    "icon_setting", "icon_cartoon", "icon_mirror",    "icon_bw",     "icon_done",    "icon_back",
    "icon_home",    "icon_share",   "icon_save",      "icon_delete", "icon_shuffle", "icon_check",
    "icon_add",     "icon_swap",    "icon_close",     "icon_edit",   "icon_star",    "icon_apps",
    "icon_layout",  "icon_adjust",  "icon_background"};

std::vector<std::string> iconFiles() {
    std::vector<std::string> files;
    for (const auto& icon : kIcons)
        files.push_back(icon + ".png");
    return files;
}

std::vector<std::string> allFiles() {
    std::vector<std::string> all = {"placeholder.png",    "AppIcon.png",     "ProductSans-Bold.otf",
                                    "UISans-Regular.otf", "UISans-Bold.otf", "fonts-test.conf"};
    for (const auto& family :
         {numbered("blendBG", 1, 14, ".png"), numbered("blendImage", 1, 14, ".png"),
          numbered("bg_", 0, 34, ".jpg"), numbered("shape_", 0, 29, ".png"), iconFiles()})
        all.insert(all.end(), family.begin(), family.end());
    return all;
}

std::vector<unsigned char> readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

using Surface = std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)>;

Surface loadPng(const std::string& name) {
    return Surface(cairo_image_surface_create_from_png((kBundle / name).c_str()), &cairo_surface_destroy);
}

// Counts of fully transparent and fully opaque pixels, and whether the outermost ring is opaque.
struct AlphaCensus {
    long transparent = 0;
    long opaque = 0;
    long total = 0;
    bool opaqueBorder = true;
};

AlphaCensus censusOf(cairo_surface_t* surface) {
    AlphaCensus census;
    int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
    int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // ARGB32 lies in memory as B, G, R, A on little-endian machines.
            unsigned char alpha = data[y * stride + x * 4 + 3];
            census.transparent += alpha == 0;
            census.opaque += alpha == 255;
            bool border = x == 0 || y == 0 || x == width - 1 || y == height - 1;
            if (border && alpha != 255) census.opaqueBorder = false;
        }
    }
    census.total = static_cast<long>(width) * height;
    return census;
}

// Number of distinct values of the green channel: a blank or flat drawing has one or two.
int toneCount(cairo_surface_t* surface) {
    std::vector<bool> seen(256);
    int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    for (int y = 0; y < cairo_image_surface_get_height(surface); ++y)
        for (int x = 0; x < cairo_image_surface_get_width(surface); ++x)
            seen[data[y * stride + x * 4 + 1]] = true;
    return static_cast<int>(std::count(seen.begin(), seen.end(), true));
}

TEST(BundleAssets, EveryFileIsThereAndNotEmpty) {
    for (const auto& name : allFiles()) {
        SCOPED_TRACE(name);
        std::error_code ec;
        EXPECT_GT(fs::file_size(kBundle / name, ec), 0u);
        EXPECT_FALSE(ec) << ec.message();
    }
}

struct PngFamily {
    std::vector<std::string> names;
    int minWidth, minHeight, maxSide;
    bool opaque;  // every pixel fully opaque
    int minTones; // distinct green values at least
};

TEST(BundleAssets, PngFamiliesDecodeWithTheirSizesAndOpacity) {
    const std::vector<PngFamily> families = {
        {{"placeholder.png"}, 240, 240, 600, true, 8},
        {numbered("blendBG", 1, 14, ".png"), 1080, 1080, 4096, true, 48},
        {numbered("blendImage", 1, 14, ".png"), 1080, 1080, 4096, true, 24},
        {numbered("shape_", 0, 29, ".png"), 1080, 1080, 2048, false, 8},
        {iconFiles(), 96, 96, 256, false, 2},
        {{"AppIcon.png"}, 256, 256, 512, false, 16},
    };
    for (const auto& family : families) {
        for (const auto& name : family.names) {
            SCOPED_TRACE(name);
            Surface png = loadPng(name);
            ASSERT_EQ(cairo_surface_status(png.get()), CAIRO_STATUS_SUCCESS);
            int width = cairo_image_surface_get_width(png.get()),
                height = cairo_image_surface_get_height(png.get());
            EXPECT_GE(width, family.minWidth);
            EXPECT_GE(height, family.minHeight);
            EXPECT_LE(std::max(width, height), family.maxSide);
            if (family.opaque) {
                AlphaCensus census = censusOf(png.get());
                EXPECT_EQ(census.opaque, census.total);
            }
            EXPECT_GE(toneCount(png.get()), family.minTones);
        }
    }
}

TEST(BundleAssets, ShapesAreOpaqueFramesAroundATransparentOpening) {
    for (const auto& name : numbered("shape_", 0, 29, ".png")) {
        SCOPED_TRACE(name);
        Surface png = loadPng(name);
        ASSERT_EQ(cairo_surface_status(png.get()), CAIRO_STATUS_SUCCESS);
        AlphaCensus census = censusOf(png.get());
        EXPECT_TRUE(census.opaqueBorder) << "the opening must not touch the edge";
        EXPECT_GT(census.transparent, census.total / 10) << "opening too small";
        EXPECT_GT(census.opaque, census.total / 5) << "frame too thin";
    }
}

TEST(BundleAssets, IconsAreInkOnTransparentGround) {
    for (const auto& name : iconFiles()) {
        SCOPED_TRACE(name);
        Surface png = loadPng(name);
        ASSERT_EQ(cairo_surface_status(png.get()), CAIRO_STATUS_SUCCESS);
        AlphaCensus census = censusOf(png.get());
        EXPECT_GT(census.transparent, census.total / 3);
        EXPECT_GT(census.opaque, census.total / 50);
    }
}

// A rounded tile: see-through corners, the rest fully covered.
TEST(BundleAssets, AppIconIsAnOpaqueTileWithRoundedCorners) {
    Surface png = loadPng("AppIcon.png");
    ASSERT_EQ(cairo_surface_status(png.get()), CAIRO_STATUS_SUCCESS);
    AlphaCensus census = censusOf(png.get());
    EXPECT_FALSE(census.opaqueBorder);
    EXPECT_GT(census.transparent, 0);
    EXPECT_GT(census.opaque, census.total * 3 / 4);
    const int stride = cairo_image_surface_get_stride(png.get());
    const unsigned char* data = cairo_image_surface_get_data(png.get());
    const int middle = cairo_image_surface_get_width(png.get()) / 2;
    EXPECT_EQ(data[3], 0) << "corner";
    EXPECT_EQ(data[middle * stride + middle * 4 + 3], 255) << "middle";
}

TEST(BundleAssets, BackgroundJpegsDecodeAtFullSize) {
    std::unique_ptr<void, int (*)(tjhandle)> decoder(tjInitDecompress(), &tjDestroy);
    ASSERT_TRUE(decoder);
    for (const auto& name : numbered("bg_", 0, 34, ".jpg")) {
        SCOPED_TRACE(name);
        std::vector<unsigned char> jpeg = readBytes(kBundle / name);
        int width = 0, height = 0, subsampling = 0, colorspace = 0;
        ASSERT_EQ(tjDecompressHeader3(decoder.get(), jpeg.data(), jpeg.size(), &width, &height, &subsampling,
                                      &colorspace),
                  0)
            << tjGetErrorStr2(decoder.get());
        EXPECT_GE(std::min(width, height), 1080);
        std::vector<unsigned char> rgb(static_cast<size_t>(width) * height * 3);
        EXPECT_EQ(
            tjDecompress2(decoder.get(), jpeg.data(), jpeg.size(), rgb.data(), width, 0, height, TJPF_RGB, 0),
            0)
            << tjGetErrorStr2(decoder.get());
    }
}

TEST(BundleAssets, FontsAreOpenTypeAndTheTestConfigurationPointsAtTheBundle) {
    for (const char* font : {"ProductSans-Bold.otf", "UISans-Regular.otf", "UISans-Bold.otf"}) {
        SCOPED_TRACE(font);
        std::vector<unsigned char> bytes = readBytes(kBundle / font);
        ASSERT_GE(bytes.size(), 4u);
        EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "OTTO");
    }
    std::vector<unsigned char> conf = readBytes(kBundle / "fonts-test.conf");
    std::string text(conf.begin(), conf.end());
    EXPECT_NE(text.find("<dir>" + kBundle.string() + "</dir>"), std::string::npos);
}

TEST(BundleAssets, GenerationIsDeterministic) {
    // Draw a few families again into a scratch folder and compare byte for byte.
    // Named by the process, so that two test runs on one machine don't share it.
    const fs::path scratch =
        fs::path(testing::TempDir()) / ("make_assets_again_" + std::to_string(::getpid()));
    fs::remove_all(scratch);
    for (const char* prefix : {"bg_3", "shape_2", "icon_"}) {
        std::string command =
            std::string("\"") + TOONBOOTH_MAKE_ASSETS + "\" \"" + scratch.string() + "\" " + prefix;
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    int compared = 0;
    for (const auto& entry : fs::directory_iterator(scratch)) {
        SCOPED_TRACE(entry.path().filename().string());
        EXPECT_EQ(readBytes(entry.path()), readBytes(kBundle / entry.path().filename()));
        ++compared;
    }
    EXPECT_EQ(compared, 6 + 11 + static_cast<int>(kIcons.size()));
    fs::remove_all(scratch);
}

} // namespace
