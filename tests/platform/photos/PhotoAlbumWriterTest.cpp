#include "platform/photos/PhotoAlbumWriter.h"

#include "platform/dispatch/Clock.h"
#include "platform/foundation/AppContainer.h"
#include "platform/graphics/ImageCodec.h"
#include "platform/graphics/UIImage.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::shared_ptr<UIImage> grayImage(size_t width, size_t height, UIImageOrientation orientation) {
    auto pixels = std::make_shared<std::vector<uint8_t>>(width * height * 4, 0x80);
    CGImage::Format format{width, height, width * 4, CGPixelLayout::XRGB};
    return UIImage::imageWithCGImage(std::make_shared<const CGImage>(format, std::move(pixels), true), 1.0,
                                     orientation);
}

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

class PhotoAlbumWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("toonbooth-album-" + std::to_string(::getpid()));
        fs::create_directories(root_);
        ::setenv("TZ", "UTC", 1);
        ::tzset();
        // 2024-01-02 03:04:05 UTC
        DispatchClock::install(std::make_shared<ManualClock>(std::chrono::seconds(1704164645)));
    }
    void TearDown() override {
        DispatchClock::install(nullptr);
        fs::remove_all(root_);
    }

    fs::path root_;
};

TEST_F(PhotoAlbumWriterTest, WritesTheDisplayedPictureAsJpeg) {
    struct Case {
        UIImageOrientation orientation;
        size_t width, height;
    };
    for (Case c : {Case{UIImageOrientation::Up, 6, 4}, Case{UIImageOrientation::Right, 4, 6}}) {
        SCOPED_TRACE(static_cast<int>(c.orientation));
        PhotoAlbumWriter writer((root_ / std::to_string(static_cast<int>(c.orientation))).string());
        auto path = writer.save(grayImage(6, 4, c.orientation));
        ASSERT_TRUE(path) << path.error().localizedDescription;
        EXPECT_EQ(fs::path(*path).filename(), "Toonbooth_20240102_030405.jpg");
        auto decoded = ImageCodec::decodeFile(*path);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->image->width(), c.width);
        EXPECT_EQ(decoded->image->height(), c.height);
    }
}

TEST_F(PhotoAlbumWriterTest, NeverReplacesAnEarlierPicture) {
    PhotoAlbumWriter writer((root_ / "Pictures" / "Toonbooth").string());
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(writer.save(grayImage(2, 2, UIImageOrientation::Up)));
    // Only finished files: no temporary left behind.
    EXPECT_EQ(namesIn(writer.folder()),
              (std::vector<std::string>{"Toonbooth_20240102_030405.jpg", "Toonbooth_20240102_030405_001.jpg",
                                        "Toonbooth_20240102_030405_002.jpg"}));
}

TEST_F(PhotoAlbumWriterTest, MakesTheAlbumWithItsParents) {
    PhotoAlbumWriter writer((root_ / "no" / "such" / "Toonbooth").string());
    EXPECT_TRUE(writer.save(grayImage(2, 2, UIImageOrientation::Up)));
    EXPECT_EQ(namesIn(writer.folder()).size(), 1u);
}

TEST_F(PhotoAlbumWriterTest, FailuresAreReportedAndWriteNothing) {
    std::ofstream(root_ / "file") << "a file where a folder should be";
    struct Case {
        const char* what;
        fs::path folder;
        std::shared_ptr<UIImage> image;
    };
    const auto picture = grayImage(2, 2, UIImageOrientation::Up);
    for (const Case& c :
         {Case{"album under a file", root_ / "file" / "Toonbooth", picture},
          Case{"empty image", root_ / "a", UIImage::make()}, Case{"no image", root_ / "b", nullptr}}) {
        SCOPED_TRACE(c.what);
        PhotoAlbumWriter writer(c.folder.string());
        auto saved = writer.save(c.image);
        ASSERT_FALSE(saved);
        EXPECT_FALSE(saved.error().localizedDescription.empty());
        EXPECT_TRUE(!fs::exists(c.folder) || fs::is_empty(c.folder));
    }
}

TEST_F(PhotoAlbumWriterTest, DefaultAlbumIsInThePicturesFolder) {
    auto container = std::make_shared<AppContainer>(AppContainer::Folders{.pictures = root_ / "MyPictures"});
    AppContainer::makeCurrent(container);
    EXPECT_EQ(PhotoAlbumWriter().folder(), (root_ / "MyPictures" / "Toonbooth").string());
}
