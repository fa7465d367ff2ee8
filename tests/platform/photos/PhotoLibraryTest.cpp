#include "platform/foundation/AppContainer.h"
#include "platform/graphics/ImageCodec.h"
#include "platform/photos/PHAsset.h"
#include "platform/photos/PHFetchOptions.h"
#include "platform/photos/PHFetchResult.h"
#include "platform/photos/PhotoCreationDate.h"
#include "tests/support/ExifFixture.h"
#include "tests/support/Fifo.h"

#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::vector<uint8_t> tinyJpeg() {
    auto pixels = std::make_shared<std::vector<uint8_t>>(4 * 4 * 4, 0x99);
    CGImage image({4, 4, 16, CGPixelLayout::XRGB}, pixels, true);
    return *ImageCodec::encodeJPEG(image, 90);
}

} // namespace

class PhotoLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::remove_all(pictures_);
        AppContainer::makeCurrent(container_);
        ::setenv("TZ", "UTC", 1);
        ::tzset();
    }
    void TearDown() override { fs::remove_all(pictures_); }

    void put(const std::string& name, const std::vector<uint8_t>& bytes, std::time_t modified) {
        fs::path path = pictures_ / name;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        timespec times[2] = {{modified, 0}, {modified, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    }
    std::vector<std::string> names(const std::shared_ptr<PHFetchResult>& result) const {
        std::vector<std::string> found;
        for (size_t i = 0; i < result->count(); ++i)
            found.push_back(fs::relative(result->objectAtIndex(i)->filePath(), pictures_).string());
        return found;
    }

    fs::path pictures_ = fs::temp_directory_path() / ("toonbooth-library-" + std::to_string(::getpid()));
    // The library is the pictures folder of the running application's container.
    std::shared_ptr<AppContainer> container_ =
        std::make_shared<AppContainer>(AppContainer::Folders{.pictures = pictures_.string()});
};

TEST_F(PhotoLibraryTest, FetchListsEveryPictureByCreationDate) {
    const auto jpeg = tinyJpeg();
    put("a.jpg", test_data::withDateTimeOriginal(jpeg, "2020:01:02 03:04:05"),
        1700000000);                     // taken beats written
    put("b.png", jpeg, 1609459200);      // 2021, no EXIF in PNG
    put("sub/c.JPEG", jpeg, 1546300800); // 2019
    put("sub/deeper/d.jpg", test_data::withDateTimeOriginal(jpeg, "0000:00:00 00:00:00"),
        1600000000); // bad date
    for (const char* skipped : {".hidden.jpg", ".cache/e.jpg", "notes.txt", "f.gif"})
        put(skipped, jpeg, 1);

    PHFetchOptions newestFirst;
    newestFirst.sortDescriptors = {NSSortDescriptor::sortDescriptorWithKey("creationDate", false)};
    auto result = PHAsset::fetchAssetsWithMediaType(PHAssetMediaType::Image, &newestFirst);
    EXPECT_EQ(names(result), (std::vector<std::string>{"b.png", "sub/deeper/d.jpg", "a.jpg", "sub/c.JPEG"}));
    EXPECT_EQ(result->objectAtIndex(2)->creationDate().timeIntervalSince1970(), 1577934245);
    EXPECT_EQ(result->objectAtIndex(3)->creationDate().timeIntervalSince1970(), 1546300800);
    EXPECT_EQ(result->objectAtIndex(4), nullptr);

    auto oldestFirst = PHAsset::fetchAssetsWithMediaType(PHAssetMediaType::Image, nullptr);
    EXPECT_EQ(names(oldestFirst),
              (std::vector<std::string>{"sub/c.JPEG", "a.jpg", "sub/deeper/d.jpg", "b.png"}));
    // Two fetches make two objects for one picture; they are equal all the same.
    EXPECT_NE(oldestFirst->lastObject(), result->firstObject());
    EXPECT_TRUE(oldestFirst->lastObject()->isEqual(result->firstObject()));
    EXPECT_FALSE(oldestFirst->firstObject()->isEqual(result->firstObject()));
}

// A saved picture is in the library; a folder link back up is not followed, so the walk ends
// and lists every picture once.
TEST_F(PhotoLibraryTest, TheAlbumIsListedAndLinkLoopsAreNotFollowed) {
    put("Toonbooth/Toonbooth_20240101_120000.jpg", tinyJpeg(), 1700000000);
    put("trip/beach.jpg", tinyJpeg(), 1600000000);
    fs::create_directory_symlink(pictures_, pictures_ / "trip" / "back");
    fs::create_directory_symlink(pictures_ / "loop", pictures_ / "loop");
    PHFetchOptions newestFirst;
    newestFirst.sortDescriptors = {NSSortDescriptor::sortDescriptorWithKey("creationDate", false)};
    EXPECT_EQ(names(PHAsset::fetchAssetsWithMediaType(PHAssetMediaType::Image, &newestFirst)),
              (std::vector<std::string>{"Toonbooth/Toonbooth_20240101_120000.jpg", "trip/beach.jpg"}));
}

TEST_F(PhotoLibraryTest, NothingToFetch) {
    EXPECT_EQ(PHAsset::fetchAssetsWithMediaType(PHAssetMediaType::Image, nullptr)->count(), 0u); // no folder
    put("a.jpg", tinyJpeg(), 1);
    EXPECT_EQ(PHAsset::fetchAssetsWithMediaType(PHAssetMediaType::Video, nullptr)->count(), 0u);
    auto empty = std::make_shared<PHFetchResult>();
    EXPECT_EQ(empty->firstObject(), nullptr);
    EXPECT_EQ(empty->lastObject(), nullptr);
}

TEST(PhotoCreationDate, AFifoInPlaceOfAPhotoIsNotWaitedOn) {
    const Fifo fifo(fs::temp_directory_path() / ("photo-" + std::to_string(::getpid()) + ".jpg"));
    ASSERT_TRUE(fifo.made());
    EXPECT_TRUE(fifo.endsWithoutAWriter([&] { photoCreationDate(fifo.path()); }));
}

TEST(PhotoCreationDate, ReadsOnlyWellFormedExifDates) {
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"2020:01:02 03:04:05", 1577934245},   {"1999:12:31 23:59:59", 946684799},
        {"0000:00:00 00:00:00", std::nullopt}, {"2020:13:01 00:00:00", std::nullopt},
        {"2020-01-02 03:04:05", std::nullopt}, {"", std::nullopt},
        {"2020:01:02", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        auto date = dateFromExifText(text);
        ASSERT_EQ(date.has_value(), expected.has_value());
        if (date) {
            EXPECT_EQ(date->timeIntervalSince1970(), *expected);
        }
    }
}
