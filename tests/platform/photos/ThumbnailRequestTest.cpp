#include "platform/foundation/AppContainer.h"
#include "platform/foundation/FileManager.h"
#include "platform/graphics/ImageCodec.h"
#include "platform/graphics/PngTextCodec.h"
#include "platform/graphics/ThumbnailCache.h"
#include "platform/graphics/UIImage.h"
#include "platform/photos/AssetImageLoader.h"
#include "platform/photos/PHImageManager.h"
#include "tests/platform/foundation/TempFolder.h"
#include "tests/platform/photos/ImageRequests.h"
#include "tests/support/TestData.h"

#include <array>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <png.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

using SizeClass = ThumbnailCache::SizeClass;

// What the thumbnail cache on disk gives: the manager's memory of recent requests is emptied first.
std::shared_ptr<UIImage> request(const std::string& path, CGSize size) {
    PHImageManager::defaultManager().forgetRecentImages();
    return requestNow(assetAt(path), size);
}

// Red, green, blue at the picture's centre.
std::array<int, 3> centreOf(const std::shared_ptr<UIImage>& image) {
    const CGImage& bitmap = *image->CGImage();
    const uint8_t* p = bitmap.row(bitmap.height() / 2) + bitmap.width() / 2 * 4;
    if (bitmap.layout() == CGPixelLayout::BGRA) return {p[2], p[1], p[0]};
    return {p[1], p[2], p[3]}; // XRGB
}

CGImageRef solidRed(size_t width, size_t height) {
    std::vector<uint8_t> pixels(width * height * 4, 0);
    for (size_t i = 0; i < pixels.size(); i += 4)
        pixels[i + 1] = 255;
    return CGImageCreate(width, height, 8, 32, width * 4, CGColorSpaceCreateDeviceRGB(),
                         kCGImageAlphaNoneSkipFirst, CGDataProviderCreateWithCFData(pixels), nullptr, true,
                         kCGRenderingIntentDefault);
}

void appendTo(png_structp png, png_bytep data, size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// A sound PNG claiming the size, cut off after its first row of pixels.
std::vector<uint8_t> pngDeclaring(uint32_t width, uint32_t height) {
    std::vector<uint8_t> out, row(size_t(width) * 3, 0);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &out, appendTo, [](png_structp) {});
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 0); // stored: the row goes out at once
    png_write_info(png, info);
    png_write_row(png, row.data());
    png_write_flush(png);
    png_destroy_write_struct(&png, &info);
    return out;
}

// A home of its own: pictures, and the thumbnail cache under cache/.
class ThumbnailRequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        AppContainer::makeCurrent(container_);
        fs::create_directories(temp.path("cache"));
        fs::create_directories(temp.path("Pictures"));
        fs::copy_file(test_data::path("exif-orientation/Landscape_6.jpg"), photo());
    }
    void TearDown() override { AssetImageLoader::waitForThumbnailWrites(); }

    std::string photo() const { return temp.path("Pictures/turned photo.jpg"); }
    ThumbnailCache::Source source() const { return *ThumbnailCache::sourceOf(photo()); }
    std::string thumbnailPath(SizeClass size) const {
        return ThumbnailCache::forCurrentUser().pathFor(source(), size);
    }
    std::optional<PngTextHeader> thumbnailHeader(SizeClass size) const {
        AssetImageLoader::waitForThumbnailWrites();
        const auto bytes = FileManager::defaultManager().readFile(thumbnailPath(size), 8u << 20);
        return bytes ? readPngTextHeader(*bytes) : std::nullopt;
    }

    // New content for the photo, its modification time still in the second it had.
    void rewriteWithinTheSecond(const std::string& content) const {
        const int64_t second = source().mtime;
        temp.write("Pictures/turned photo.jpg", content);
        const timespec times[2] = {{second, 0}, {second, 500'000'000}};
        ASSERT_EQ(::utimensat(AT_FDCWD, photo().c_str(), times, 0), 0);
    }

    TempFolder temp;
    std::shared_ptr<AppContainer> container_ = std::make_shared<AppContainer>(
        AppContainer::Folders{.pictures = temp.path("Pictures"), .cache = temp.path("cache")});
};

} // namespace

// The photo shows 1800 x 1200 (stored turned): the 300 request decodes at 1/4 and keeps that,
// upright, as the x-large thumbnail; the 75 request makes the normal one.
TEST_F(ThumbnailRequestTest, ASizedRequestWritesTheThumbnailOfTheSmallestClassThatCoversIt) {
    const auto fitted = request(photo(), {300, 300});
    ASSERT_TRUE(fitted);
    EXPECT_EQ(fitted->size(), (CGSize{300, 200}));

    const auto header = thumbnailHeader(SizeClass::XLarge);
    ASSERT_TRUE(header) << thumbnailPath(SizeClass::XLarge);
    EXPECT_EQ(header->width, 450u);
    EXPECT_EQ(header->height, 300u);
    EXPECT_EQ(header->text.at("Thumb::URI"), "file://" + temp.path() + "/Pictures/turned%20photo.jpg");
    EXPECT_EQ(header->text.at("Thumb::MTime"), std::to_string(source().mtime));
    struct stat info {};
    ASSERT_EQ(::stat(thumbnailPath(SizeClass::XLarge).c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_FALSE(thumbnailHeader(SizeClass::Large)) << "a 300 request needs 512: large is 256";

    ASSERT_TRUE(request(photo(), {75, 75}));
    const auto small = thumbnailHeader(SizeClass::Normal);
    ASSERT_TRUE(small);
    EXPECT_EQ(small->width, 128u);
    EXPECT_EQ(small->height, 85u);
}

// The photo is replaced by junk of its length with the same time stamp: only the thumbnail can
// answer.
TEST_F(ThumbnailRequestTest, AValidThumbnailAnswersWithoutDecodingThePhoto) {
    const auto before = source();
    ASSERT_TRUE(ThumbnailCache::forCurrentUser().store(before, SizeClass::XLarge, *solidRed(450, 300)));
    rewriteWithinTheSecond(std::string(before.size, 'x'));

    const auto fitted = request(photo(), {300, 300});
    ASSERT_TRUE(fitted);
    EXPECT_EQ(fitted->size(), (CGSize{300, 200}));
    EXPECT_EQ(centreOf(fitted), (std::array<int, 3>{255, 0, 0}));
    EXPECT_FALSE(request(photo(), PHImageManagerMaximumSize)) << "the full size is always decoded";
}

// Written again within the second of its thumbnail, with another length: another version.
TEST_F(ThumbnailRequestTest, APhotoRewrittenWithinItsSecondGetsAFreshThumbnail) {
    ASSERT_EQ(request(photo(), {300, 300})->size(), (CGSize{300, 200}));
    const auto before = source();
    const auto portrait =
        *FileManager::defaultManager().readFile(test_data::path("exif-orientation/Portrait_1.jpg"), 8u << 20);
    ASSERT_NE(portrait.size(), before.size);
    rewriteWithinTheSecond(std::string(portrait.begin(), portrait.end()));
    ASSERT_EQ(source().mtime, before.mtime);

    const auto fitted = request(photo(), {300, 300});
    ASSERT_TRUE(fitted);
    EXPECT_EQ(fitted->size(), (CGSize{200, 300})) << "the portrait now there";
    const auto header = thumbnailHeader(SizeClass::XLarge);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->text.at("Thumb::Size"), std::to_string(portrait.size()));
    EXPECT_EQ(header->width, 300u);
    EXPECT_EQ(header->height, 450u);
}

TEST_F(ThumbnailRequestTest, StaleOrDamagedThumbnailsAreReplaced) {
    const auto stale = [&] {
        auto old = source();
        old.mtime -= 1;
        ASSERT_TRUE(ThumbnailCache::forCurrentUser().store(old, SizeClass::XLarge, *solidRed(450, 300)));
    };
    const auto damaged = [&] {
        temp.write(fs::relative(thumbnailPath(SizeClass::XLarge), temp.path()), "PNG?");
    };
    for (const auto& spoil : {std::function<void()>(stale), std::function<void()>(damaged)}) {
        spoil();
        const auto fitted = request(photo(), {300, 300});
        ASSERT_TRUE(fitted);
        EXPECT_NE(centreOf(fitted), (std::array<int, 3>{255, 0, 0})) << "made from the photo";
        const auto header = thumbnailHeader(SizeClass::XLarge);
        ASSERT_TRUE(header);
        EXPECT_EQ(header->text.at("Thumb::MTime"), std::to_string(source().mtime));
        EXPECT_EQ(header->width, 450u);
    }
}

TEST_F(ThumbnailRequestTest, FilesThatAreNoPicturesGiveNoImageAndNoThumbnail) {
    auto truncated = *FileManager::defaultManager().readFile(photo(), 8u << 20);
    truncated.resize(truncated.size() * 2 / 3);
    const std::pair<std::string, std::function<void(const std::string&)>> cases[] = {
        {"text.jpg", [&](const std::string& p) { temp.write(fs::relative(p, temp.path()), "just text"); }},
        {"truncated.jpg",
         [&](const std::string& p) {
             std::ofstream(p, std::ios::binary)
                 .write(reinterpret_cast<const char*>(truncated.data()), truncated.size());
         }},
        {"huge.png",
         [&](const std::string& p) {
             const auto png = pngDeclaring(100000, 100000);
             const auto header = readPngTextHeader(png);
             ASSERT_TRUE(header);
             ASSERT_EQ(header->width, 100000u) << "a sound header";
             std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), png.size());
         }},
        {"folder.jpg", [](const std::string& p) { fs::create_directory(p); }},
        {"pipe.jpg", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"gone.jpg",
         [&](const std::string& p) { temp.write(fs::relative(p, temp.path()), "x"), fs::remove(p); }},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        const std::string path = temp.path("Pictures/" + name);
        make(path);
        EXPECT_EQ(request(path, {300, 300}), nullptr);
        EXPECT_EQ(request(path, PHImageManagerMaximumSize), nullptr);
    }
    AssetImageLoader::waitForThumbnailWrites();
    EXPECT_FALSE(fs::exists(temp.path("cache/thumbnails/x-large")) &&
                 !fs::is_empty(temp.path("cache/thumbnails/x-large")));
    EXPECT_TRUE(request(photo(), {300, 300})) << "the rest still works";
}
