/*
 * Tests the thumbnail cache: picking a size class for a requested side, naming files per class
 * folder from the source URI, describing a source by its escaped file URI, modification time and
 * length, and storing and finding PNG thumbnails tagged with those values. The fixture makes a
 * fresh temporary folder for each test, holding one photo file and an empty cache folder, and
 * removes it afterwards. Each call to cache() builds a new cache object over the same folder.
 * Tests that forge cache files write them with writeRaw at the path pathFor gives, then check
 * whether find accepts them.
 */
#include "platform/graphics/ThumbnailCache.h"

#include "platform/foundation/FileManager.h"
#include "platform/graphics/PngTextCodec.h"
#include "tests/support/Bitmaps.h"

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

using SizeClass = ThumbnailCache::SizeClass;

class ThumbnailCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the trailing XXXXXX of the buffer in place with unique characters, so
        // the edited pattern is the new folder's name.
        std::string pattern = (fs::temp_directory_path() / "toonbooth-thumbnails-XXXXXX").string();
        // A failed ASSERT in SetUp ends the test before the body runs, so no test uses a folder
        // that was never made.
        ASSERT_TRUE(::mkdtemp(pattern.data()));
        folder_ = pattern;
        fs::create_directories(folder_ / "cache");
        // The text is 17 bytes, which is the length that source().size and the Size tag are
        // checked against.
        std::ofstream(photo()) << "the photo's bytes";
    }
    void TearDown() override { fs::remove_all(folder_); }

    // The space in the name is what the URI test expects to come out as %20.
    std::string photo() const { return (folder_ / "my photo.jpg").string(); }
    ThumbnailCache cache() const { return ThumbnailCache((folder_ / "cache" / "thumbnails").string()); }
    // Dereferenced unchecked: SetUp always creates the photo, so sourceOf is expected to find it.
    ThumbnailCache::Source source() const { return *ThumbnailCache::sourceOf(photo()); }

    // Parent folders are made first so a forged thumbnail can be written into a class folder that
    // store has not yet created. Binary mode keeps the bytes unchanged.
    void writeRaw(const std::string& path, const std::vector<uint8_t>& bytes) const {
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }

    fs::path folder_;
};

} // namespace

TEST(ThumbnailCacheClasses, TheSmallestClassThatCoversTheSide) {
    const std::pair<double, std::optional<SizeClass>> cases[] = {
        {75, SizeClass::Normal},  {128, SizeClass::Normal}, {129, SizeClass::Large},
        {300, SizeClass::XLarge}, {512, SizeClass::XLarge}, {1024, SizeClass::XXLarge},
        {1025, std::nullopt},
    };
    // The edges: 128 is still Normal and 129 is Large. 512 is still XLarge and 1024 XXLarge. Above
    // 1024 no class covers the side and the result is empty.
    for (const auto& [side, expected] : cases)
        EXPECT_EQ(ThumbnailCache::classCovering(side), expected) << side;
}

// The standard's own example.
TEST(ThumbnailCacheNames, AreTheMd5OfTheUri) {
    const ThumbnailCache cache("/c/thumbnails");
    const ThumbnailCache::Source source{"file:///home/jens/photos/me.png", 0};
    EXPECT_EQ(cache.pathFor(source, SizeClass::Normal),
              "/c/thumbnails/normal/c6ee772d9e49320e97ec29a7eb5b1697.png");
    // The file name is the same for both classes; only the folder named after the class differs.
    EXPECT_EQ(cache.pathFor(source, SizeClass::XLarge),
              "/c/thumbnails/x-large/c6ee772d9e49320e97ec29a7eb5b1697.png");
}

TEST_F(ThumbnailCacheTest, SourceIsTheEscapedUriTheModificationTimeAndTheLength) {
    // The pair sets access time, then modification time. The nanoseconds of 999999999 must be
    // dropped, not rounded up, for mtime to read back as the whole second.
    const timespec times[2] = {{1700000000, 0}, {1700000000, 999999999}};
    ASSERT_EQ(::utimensat(AT_FDCWD, photo().c_str(), times, 0), 0);
    EXPECT_EQ(source().uri, "file://" + folder_.string() + "/my%20photo.jpg");
    EXPECT_EQ(source().mtime, 1700000000);
    EXPECT_EQ(source().size, std::string("the photo's bytes").size());
    EXPECT_FALSE(ThumbnailCache::sourceOf((folder_ / "gone.jpg").string()));
}

TEST_F(ThumbnailCacheTest, StoredThumbnailsArePrivateTaggedAndFitTheirClass) {
    // 400 x 300 scaled into Normal's 128 keeps its proportions: 128 x 96, as the header check
    // below expects.
    ASSERT_TRUE(cache().store(source(), SizeClass::Normal, *bitmaps::numbered(400, 300)));
    const std::string path = cache().pathFor(source(), SizeClass::Normal);
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // The file is readable by its owner only (0600), and its class folder by its owner only
    // (0700).
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(fs::path(path).parent_path().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    const auto header = readPngTextHeader(*FileManager::defaultManager().readFile(path, 1u << 20));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->width, 128u);
    EXPECT_EQ(header->height, 96u);
    EXPECT_EQ(header->text.at("Thumb::URI"), source().uri);
    EXPECT_EQ(header->text.at("Thumb::MTime"), std::to_string(source().mtime));
    EXPECT_EQ(header->text.at("Thumb::Size"), std::to_string(source().size));
    EXPECT_EQ(fs::directory_iterator(fs::path(path).parent_path())->path(), path) << "no temporary left";

    const CGImageRef found = cache().find(source(), SizeClass::Normal);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->width(), 128u);
    EXPECT_EQ(cache().find(source(), SizeClass::Large), nullptr) << "other classes are other files";
}

TEST_F(ThumbnailCacheTest, SmallPicturesAreNotEnlargedAndAlphaIsKept) {
    std::vector<uint8_t> rgba(20 * 10 * 4, 0); // transparent but for one half-covered red pixel
    // Premultiplied red 128 with alpha 128 is full red at half cover; every other byte is zero.
    rgba[0] = 128, rgba[3] = 128;
    const auto clear =
        CGImageCreate(20, 10, 8, 32, 80, CGColorSpaceCreateDeviceRGB(), kCGImageAlphaPremultipliedLast,
                      CGDataProviderCreateWithCFData(rgba), nullptr, true, kCGRenderingIntentDefault);
    // 20 x 10 is below Large's smallest side, which is more than 128, so it must come back at 20
    // wide, not scaled up.
    ASSERT_TRUE(cache().store(source(), SizeClass::Large, *clear));
    const CGImageRef found = cache().find(source(), SizeClass::Large);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->width(), 20u);
    EXPECT_EQ(found->layout(), CGPixelLayout::RGBA);
    // Red may be off by one after the round trip. Alpha must match exactly, and the second pixel's
    // alpha, byte 7, stays zero.
    EXPECT_NEAR(found->row(0)[0], 128, 1);
    EXPECT_EQ(found->row(0)[3], 128);
    EXPECT_EQ(found->row(0)[7], 0);
}

TEST_F(ThumbnailCacheTest, OpaquePicturesWithAnAlphaChannelAreStoredWithoutIt) {
    std::vector<uint8_t> rgba;
    // Every alpha is 255, so the picture is opaque although its layout carries alpha. It must come
    // back as XRGB with each of the 200 colours exact.
    for (uint8_t i = 0; i < 200; ++i)
        rgba.insert(rgba.end(), {i, uint8_t(255 - i), uint8_t(i / 2), 255});
    const auto opaque =
        CGImageCreate(20, 10, 8, 32, 80, CGColorSpaceCreateDeviceRGB(), kCGImageAlphaPremultipliedLast,
                      CGDataProviderCreateWithCFData(rgba), nullptr, true, kCGRenderingIntentDefault);
    ASSERT_TRUE(cache().store(source(), SizeClass::Large, *opaque));
    const CGImageRef found = cache().find(source(), SizeClass::Large);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->layout(), CGPixelLayout::XRGB);
    for (size_t i = 0; i < 200; ++i)
        EXPECT_EQ(bitmaps::rgbAt(*found, i % 20, i / 20),
                  (bitmaps::Rgb{rgba[4 * i], rgba[4 * i + 1], rgba[4 * i + 2]}));
}

// What is read from the cache is checked before it is used. The file's length is optional.
TEST_F(ThumbnailCacheTest, UntrustworthyThumbnailsAreNotFound) {
    // An empty string leaves its tag out entirely, which is how the no-URI and no-time cases are
    // built.
    const auto png = [](size_t side, std::string uri, std::string mtime, std::string length = "") {
        PngText text;
        if (!uri.empty()) text["Thumb::URI"] = uri;
        if (!mtime.empty()) text["Thumb::MTime"] = mtime;
        if (!length.empty()) text["Thumb::Size"] = length;
        return *encodePngWithText(*bitmaps::numbered(side, side), text);
    };
    const std::string uri = source().uri, mtime = std::to_string(source().mtime),
                      length = std::to_string(source().size);
    auto truncated = png(100, uri, mtime);
    // Cutting the last 200 bytes leaves a PNG whose header may still parse but whose data is
    // incomplete.
    truncated.resize(truncated.size() - 200);
    const std::pair<const char*, std::vector<uint8_t>> cases[] = {
        {"stale", png(100, uri, std::to_string(source().mtime - 1))},
        {"another length, same second", png(100, uri, mtime, std::to_string(source().size + 1))},
        {"length not a number", png(100, uri, mtime, "many")},
        {"another file", png(100, uri + "x", mtime)},
        {"no URI", png(100, "", mtime)},
        {"no time", png(100, uri, "")},
        {"larger than its class", png(129, uri, mtime)},
        {"truncated", truncated},
        {"not a PNG", {'G', 'I', 'F', '8', '9', 'a'}},
        {"empty", {}},
    };
    const std::string path = cache().pathFor(source(), SizeClass::Normal);
    // Both a file without a Size tag and one with the right Size must be found before the faulty
    // cases can count as refusals.
    for (const auto& sound : {png(100, uri, mtime), png(100, uri, mtime, length)}) {
        writeRaw(path, sound);
        ASSERT_TRUE(cache().find(source(), SizeClass::Normal)) << "the sound ones are found";
    }
    for (const auto& [name, bytes] : cases) {
        writeRaw(path, bytes);
        EXPECT_EQ(cache().find(source(), SizeClass::Normal), nullptr) << name;
    }
}

TEST_F(ThumbnailCacheTest, StoreReplacesWhatWasThere) {
    const std::string path = cache().pathFor(source(), SizeClass::Normal);
    writeRaw(path, {'j', 'u', 'n', 'k'});
    // 64 x 48 fits Normal as it is, so the pixel at 5,6 can be compared exactly with the colour
    // the numbered bitmap puts there.
    ASSERT_TRUE(cache().store(source(), SizeClass::Normal, *bitmaps::numbered(64, 48)));
    const CGImageRef found = cache().find(source(), SizeClass::Normal);
    ASSERT_TRUE(found);
    EXPECT_EQ(bitmaps::rgbAt(*found, 5, 6), (bitmaps::Rgb{15, 106, 7}));
}

TEST_F(ThumbnailCacheTest, AnUnwritableCacheIsReported) {
    // A plain file sits where the cache's root folder belongs, so no class folder can be made
    // under it and store must report false.
    std::ofstream((folder_ / "cache" / "thumbnails").string()) << "a file where the folder should be";
    EXPECT_FALSE(cache().store(source(), SizeClass::Normal, *bitmaps::numbered(8, 8)));
}
