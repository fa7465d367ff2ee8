/*
 * Drives ImageFileLoader over real files in a fresh temporary folder for each test, with an
 * ImageFileCache as memory and a ThumbnailCache under the folder's thumbnails directory as disk. A
 * file's verdict comes from memory, from a thumbnail stored on an earlier run, or from decoding
 * the file. The tests force each path by zeroing a file while keeping its version, or by giving
 * the loader an empty memory cache. The returned UIImage answers imageCoveringPixels with a
 * thumbnail, a scaled decode or the full image, by the pixels asked for. Tests call
 * ThumbnailCache::waitForPendingStores before looking at the disk or removing the folder.
 */
#include "platform/graphics/ImageFileLoader.h"

#include "platform/foundation/FileManager.h"
#include "platform/graphics/ImageCodec.h"
#include "platform/graphics/PngTextCodec.h"
#include "tests/support/Bitmaps.h"
#include "tests/support/TestData.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using SizeClass = ThumbnailCache::SizeClass;

// Reads a whole file of up to 64 MiB (64u << 20 bytes).
std::vector<uint8_t> bytesOf(const std::string& path) {
    return *FileManager::defaultManager().readFile(path, 64u << 20);
}

void write(const fs::path& path, std::span<const uint8_t> bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// Zeroes the file in place and puts its modification time back: the same version to anyone who
// only looks at the file's inode, length and time, but nothing a decoder could read.
void spoilKeepingVersion(const std::string& path) {
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // The file is opened without O_TRUNC and overwritten with exactly st_size zeros, so its inode
    // and length stay as they were.
    const int fd = ::open(path.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    const std::vector<char> zeros(size_t(info.st_size), 0);
    ASSERT_EQ(::write(fd, zeros.data(), zeros.size()), ssize_t(zeros.size()));
    ::close(fd);
    // Puts back both the access and modification times taken by the stat before writing.
    const timespec times[2] = {info.st_atim, info.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

// Points times scale: 256 points at scale 2 are 512 pixels.
CGSize pixelsOf(const UIImage& image) {
    return {image.size().width * image.scale(), image.size().height * image.scale()};
}

class ImageFileLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the XXXXXX in the string itself, so pattern then names the folder it
        // created.
        std::string pattern = (fs::temp_directory_path() / "toonbooth-image-files-XXXXXX").string();
        ASSERT_TRUE(::mkdtemp(pattern.data()));
        folder_ = pattern;
    }
    void TearDown() override {
        // Pending thumbnail stores finish before the folder goes, so none lands in it afterwards.
        ThumbnailCache::waitForPendingStores();
        fs::remove_all(folder_);
    }

    // A copy of a test photo in the folder.
    std::string photo(const std::string& name, const std::string& as = "photo.jpg") const {
        const fs::path path = folder_ / as;
        fs::copy_file(test_data::path("exif-orientation/" + name + ".jpg"), path,
                      fs::copy_options::overwrite_existing);
        return path.string();
    }
    ThumbnailCache desktop() const { return ThumbnailCache((folder_ / "thumbnails").string()); }
    // A loader as a fresh process has it: nothing in memory yet.
    ImageFileLoader loader(ImageFileCache& memory) const { return ImageFileLoader(memory, desktop()); }
    // Shares memory_, so within one test later loaders see the verdicts earlier ones left.
    ImageFileLoader loader() { return loader(memory_); }

    fs::path folder_;
    ImageFileCache memory_;
};

} // namespace

TEST_F(ImageFileLoaderTest, WhatDoesNotDecodeGivesNoImageTheFirstTimeAndAfter) {
    const auto jpeg = bytesOf(test_data::path("exif-orientation/Landscape_1.jpg"));
    fs::create_directories(folder_ / "a folder.jpg" / "inside");
    std::ofstream(folder_ / "notes.jpg") << "not a picture";
    std::ofstream(folder_ / "empty.jpg");
    write(folder_ / "truncated.jpg", std::span(jpeg).first(jpeg.size() / 2));
    ::mkfifo((folder_ / "pipe.jpg").c_str(), 0600);
    for (const char* name :
         {"a folder.jpg", "notes.jpg", "empty.jpg", "truncated.jpg", "pipe.jpg", "gone.jpg"}) {
        SCOPED_TRACE(name);
        // Asked twice: the second answer may come from the remembered verdict and must still be no
        // image.
        EXPECT_FALSE(loader().image((folder_ / name).string()));
        EXPECT_FALSE(loader().image((folder_ / name).string()));
    }
    ThumbnailCache::waitForPendingStores();
    EXPECT_FALSE(fs::exists(folder_ / "thumbnails")) << "a thumbnail of something that does not decode";
}

TEST_F(ImageFileLoaderTest, AnImageIsTheDecodedFileDecodedOnlyAsFarAsAsked) {
    for (const char* name : {"Landscape_1", "Landscape_6", "Portrait_8"}) {
        SCOPED_TRACE(name);
        const std::string path = photo(name, std::string(name) + ".jpg");
        const auto expected = ImageCodec::decode(bytesOf(path));
        const auto image = loader().image(path);
        ASSERT_TRUE(image && expected);
        EXPECT_EQ(image->imageOrientation(), expected->orientation);
        EXPECT_EQ(image->size(),
                  UIImage::imageWithCGImage(expected->image, 1, expected->orientation)->size());

        // Drawing small: the upright thumbnail; larger: a scaled decode; beyond: the whole.
        const CGSize shown = image->size();
        // 200 x 200 is covered by the 512-pixel thumbnail, which is stored upright.
        const auto small = image->imageCoveringPixels({200, 200});
        EXPECT_EQ(small->imageOrientation(), UIImageOrientation::Up);
        EXPECT_EQ(std::max(pixelsOf(*small).width, pixelsOf(*small).height), 512);
        // Half the displayed size gives a decode scaled to exactly those pixels, still carrying
        // the file's orientation.
        const auto half = image->imageCoveringPixels({shown.width / 2, shown.height / 2});
        EXPECT_EQ(pixelsOf(*half), (CGSize{shown.width / 2, shown.height / 2}));
        EXPECT_EQ(half->imageOrientation(), expected->orientation);
        // The same request returns the same object, so the small image is kept rather than made
        // again.
        EXPECT_EQ(image->imageCoveringPixels({200, 200}), small) << "the smallest that covers";
        // One pixel taller than shown is more than any reduction covers, so the full size comes
        // back.
        EXPECT_EQ(pixelsOf(*image->imageCoveringPixels({shown.width, shown.height + 1})), shown);

        const CGImageRef whole = image->CGImage();
        ASSERT_TRUE(whole);
        EXPECT_EQ(whole->width(), expected->image->width());
        // The full bitmap must match a direct decode byte for byte.
        EXPECT_TRUE(std::ranges::equal(whole->bytes(), expected->image->bytes()));
    }
}

TEST_F(ImageFileLoaderTest, APictureNoLargerThanAThumbnailIsItsOwn) {
    const std::string path = (folder_ / "small.png").string();
    // 512 x 300 already fits the 512-pixel thumbnail size, so the picture itself answers even 1000
    // x 1000, and no thumbnail is written.
    write(path, *ImageCodec::encodePNG(*bitmaps::numbered(512, 300)));
    const auto image = loader().image(path);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->imageCoveringPixels({1000, 1000})->size(), CGSizeMake(512, 300));
    ThumbnailCache::waitForPendingStores();
    EXPECT_FALSE(fs::exists(folder_ / "thumbnails"));
}

TEST_F(ImageFileLoaderTest, EachVersionOfAFileIsJudgedAgain) {
    const std::string path = photo("Landscape_1");
    ASSERT_TRUE(loader().image(path));
    // Text in place of the photo gives the file a new length and so a new version, which needs a
    // new verdict.
    std::ofstream(path, std::ios::trunc) << "replaced by text";
    EXPECT_FALSE(loader().image(path));
    // Copies another photo over the same path, photo.jpg being the default name.
    photo("Portrait_1");
    const auto image = loader().image(path);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), CGSizeMake(1200, 1800));
}

TEST_F(ImageFileLoaderTest, AVersionsBytesAreReadOnlyWhileItHolds) {
    const std::string path = photo("Landscape_1");
    const auto version = ImageFileVersion::of(path);
    ASSERT_TRUE(version);
    const auto bytes = version->readBytes(ImageCodec::kMaxFileBytes);
    ASSERT_TRUE(bytes) << bytes.error().localizedDescription;
    EXPECT_EQ(*bytes, bytesOf(path));
    // Appending changes the length the version recorded, so reading through the old version fails
    // with ESTALE, and so does reading after the file is removed.
    std::ofstream(path, std::ios::app) << "appended";
    const auto changed = version->readBytes(ImageCodec::kMaxFileBytes);
    ASSERT_FALSE(changed);
    EXPECT_EQ(changed.error().code, ESTALE);
    fs::remove(path);
    const auto gone = version->readBytes(ImageCodec::kMaxFileBytes);
    ASSERT_FALSE(gone);
    EXPECT_EQ(gone.error().code, ESTALE);
}

TEST_F(ImageFileLoaderTest, AFileGoneAfterTheVerdictGivesNothingMore) {
    const std::string path = photo("Landscape_1");
    const auto image = loader().image(path);
    ASSERT_TRUE(image);
    fs::remove(path);
    EXPECT_TRUE(image->imageCoveringPixels({100, 100})) << "the thumbnail is still there to draw";
    EXPECT_FALSE(image->CGImage());
    // A fresh lookup through the same memory cache must notice that the file is gone.
    EXPECT_FALSE(loader().image(path));
}

TEST_F(ImageFileLoaderTest, TheNextRunTakesTheVerdictFromItsOwnThumbnailWithoutReadingTheFile) {
    const std::string path = photo("Landscape_6");
    const CGSize shown = loader().image(path)->size();
    ThumbnailCache::waitForPendingStores();
    PngText text;
    // Reads the XLarge thumbnail together with its PNG text.
    ASSERT_TRUE(desktop().find(*ThumbnailCache::sourceOf(path), SizeClass::XLarge, &text));
    EXPECT_EQ(text["Thumb::Size"], std::to_string(fs::file_size(path)));
    // Width and height are the stored 1800 x 1200, not the displayed size; orientation 6 is kept
    // apart under the program's own key.
    EXPECT_EQ(text["Thumb::Image::Width"], "1800");
    EXPECT_EQ(text["Thumb::Image::Height"], "1200");
    EXPECT_EQ(text["X-Toonbooth::Orientation"], "6");

    // Zeroed with the same inode, length and time: now only the thumbnail can give a picture.
    spoilKeepingVersion(path);
    ImageFileCache nextRun;
    const auto image = loader(nextRun).image(path);
    ASSERT_TRUE(image) << "the file was read after all";
    EXPECT_EQ(image->size(), shown);
    // The stored orientation 6 is read back as Right.
    EXPECT_EQ(image->imageOrientation(), UIImageOrientation::Right);
    // 1800 x 1200 reduced to a long side of 512 gives 1200 * 512 / 1800 = 341.3, so 512 x 341.
    EXPECT_EQ(pixelsOf(*image->imageCoveringPixels({300, 200})), CGSizeMake(512, 341));
    EXPECT_FALSE(image->CGImage()) << "the whole bitmap comes from the file itself";
}

TEST_F(ImageFileLoaderTest, ThumbnailsOfOthersAreNoVerdict) {
    const auto jpeg = bytesOf(test_data::path("exif-orientation/Landscape_1.jpg"));
    const std::string path = (folder_ / "truncated.jpg").string();
    write(path, std::span(jpeg).first(jpeg.size() / 2));
    const auto source = *ThumbnailCache::sourceOf(path);
    const std::string uri = source.uri, mtime = std::to_string(source.mtime),
                      size = std::to_string(source.size);
    // What another program may leave: a picture of the part that arrived, with or without facts;
    // ours of a version that was longer.
    const PngText others[] = {
        {{"Thumb::URI", uri}, {"Thumb::MTime", mtime}},
        {{"Thumb::URI", uri},
         {"Thumb::MTime", mtime},
         {"Thumb::Size", size},
         {"Thumb::Image::Width", "1800"},
         {"Thumb::Image::Height", "1200"}},
        {{"Thumb::URI", uri},
         {"Thumb::MTime", mtime},
         {"Thumb::Size", std::to_string(jpeg.size())},
         {"Thumb::Image::Width", "1800"},
         {"Thumb::Image::Height", "1200"},
         {"X-Toonbooth::Orientation", "1"}},
    };
    // Where the desktop cache looks for this source's XLarge thumbnail.
    const std::string thumbnail = desktop().pathFor(source, SizeClass::XLarge);
    fs::create_directories(fs::path(thumbnail).parent_path());
    for (const PngText& attributes : others) {
        // Each attribute set comes with a 300 x 200 picture, and a fresh memory cache sends the
        // loader to the disk. The first set lacks size and facts, the second lacks the orientation
        // key, and the third gives the whole JPEG's size rather than the truncated file's.
        write(thumbnail, *encodePngWithText(*bitmaps::numbered(300, 200), attributes));
        ImageFileCache fresh;
        EXPECT_FALSE(loader(fresh).image(path)) << attributes.size();
    }
}

TEST_F(ImageFileLoaderTest, AWrittenPictureIsKnownFromMemoryWithoutReadingItBack) {
    // 300 x 200 pixels at scale 2, turned Left, displays as 200 x 300 pixels.
    auto picture = UIImage::imageWithCGImage(bitmaps::numbered(300, 200), 2, UIImageOrientation::Left);
    const std::string path = (folder_ / "work.jpg").string();
    write(path, *UIImageJPEGRepresentation(picture, 1));
    // The stored thumbnail must be written before the file is zeroed, since the next run can take
    // the picture only from there.
    loader().rememberWrittenPicture(path, picture);
    ThumbnailCache::waitForPendingStores();
    spoilKeepingVersion(path);

    ImageFileCache nextRun;
    // memory_ holds what rememberWrittenPicture left there, while nextRun starts empty and must
    // rely on the stored thumbnail, because the file is now zeros.
    for (ImageFileCache* memory : {&memory_, &nextRun}) {
        const auto image = loader(*memory).image(path);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->size(), CGSizeMake(200, 300)) << "as displayed, one pixel a point";
        EXPECT_EQ(image->imageOrientation(), UIImageOrientation::Up);
        const auto thumbnail = image->imageCoveringPixels({100, 150});
        // 200 x 300 is under the 512-pixel thumbnail size, so the thumbnail keeps every pixel.
        EXPECT_EQ(pixelsOf(*thumbnail), CGSizeMake(200, 300));
        // The picture turned upright: the stored top-left corner is now at the bottom left.
        EXPECT_EQ(bitmaps::rgbAt(*thumbnail->CGImage(), 0, 299), (bitmaps::Rgb{10, 100, 7}));
    }
}
