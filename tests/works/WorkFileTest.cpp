#include "works/WorkFile.h"

#include "platform/dispatch/Clock.h"
#include "platform/foundation/AppContainer.h"
#include "platform/foundation/AppPaths.h"
#include "platform/foundation/ChildProcess.h"
#include "platform/graphics/CGContext.h"
#include "platform/graphics/ImageCodec.h"
#include "platform/graphics/ThumbnailCache.h"
#include "platform/testing/TestEnvironment.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// A save at N.73 seconds since 1970 is named after N.
constexpr int64_t kSeconds = 1704067200;
const std::string kName = "img_1704067200.jpg";

class WorkFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        clock->setWallTime(std::chrono::seconds(kSeconds) + std::chrono::milliseconds(730));
        DispatchClock::install(clock);
        fs::create_directories(folder);
    }
    void TearDown() override { DispatchClock::install(nullptr); }

    static std::shared_ptr<UIImage> picture(size_t width, size_t height) {
        auto context = CGBitmapContextCreate(nullptr, width, height, 8, 0, CGColorSpaceCreateDeviceRGB(),
                                             kCGImageAlphaNoneSkipFirst);
        CGContextSetRGBFillColor(context, 0.9, 0.4, 0.1, 1);
        CGContextFillRect(context, CGRectMake(0, 0, double(width) / 2, double(height)));
        return UIImage::imageWithCGImage(CGBitmapContextCreateImage(context), 2.0);
    }
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    TestEnvironment environment;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::string folder = environment.container()->documents() + "/MyWork";
};

} // namespace

TEST_F(WorkFileTest, WritesTheBestJpegUnderTheWholeSecond) {
    const auto result = writeWorkFile(picture(40, 30));
    ASSERT_EQ(result.outcome, WorkFileResult::Outcome::Written) << result.error.localizedDescription;
    EXPECT_EQ(result.path, folder + "/" + kName);
    EXPECT_EQ(entries(), std::vector<std::string>{kName}) << "no temporary file is left behind";
    const auto decoded = ImageCodec::decodeFile(result.path);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->image->width(), 40u);
    EXPECT_EQ(decoded->image->height(), 30u);
    const uint8_t* left = decoded->image->row(15) + 5 * 4;
    EXPECT_NEAR(left[1], 230, 2);
    EXPECT_NEAR(left[2], 102, 2);
    EXPECT_NEAR(left[3], 26, 2);
}

TEST_F(WorkFileTest, SavesInOneSecondNeverReplaceAWork) {
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(writeWorkFile(picture(8, 8)).outcome, WorkFileResult::Outcome::Written);
    EXPECT_EQ(entries(),
              (std::vector<std::string>{kName, "img_1704067200_001.jpg", "img_1704067200_002.jpg"}));
    EXPECT_EQ(workFileNames(kSeconds + 1).at(0), "img_1704067201.jpg");
    EXPECT_EQ(workFileNames(-5).at(0), "img_-5.jpg");
}

// Beyond nine saves in one second the gallery's order by name, descending, is still newest first.
TEST_F(WorkFileTest, NamesOfOneSecondSortNewestFirst) {
    std::vector<std::string> saved;
    for (int i = 0; i < 12; ++i) {
        const auto result = writeWorkFile(picture(4, 4));
        ASSERT_EQ(result.outcome, WorkFileResult::Outcome::Written);
        saved.push_back(fs::path(result.path).filename().string());
    }
    EXPECT_EQ(saved.back(), "img_1704067200_011.jpg");
    auto byName = entries();
    std::sort(byName.rbegin(), byName.rend());
    EXPECT_EQ(byName, std::vector<std::string>(saved.rbegin(), saved.rend()));
}

// Two running copies of the application saving in the same second: every save is a work of its
// own, and no staged file is left behind.
TEST_F(WorkFileTest, SavesFromTwoProcessesInOneSecondAreAllKept) {
    constexpr int kSavesEach = 200;
    const std::string saver = AppPaths::executableFolder() + "/test_work_saver";
    std::vector<ChildProcess> savers;
    for (int i = 0; i < 2; ++i) {
        auto child = ChildProcess::spawn(
            {saver, std::to_string(kSavesEach), std::to_string(kSeconds), environment.container()->documents()},
            {.quiet = false});
        ASSERT_TRUE(child) << child.error().localizedDescription;
        savers.push_back(std::move(child).value());
    }
    for (auto& child : savers) {
        const auto end = child.wait(std::chrono::minutes(2));
        ASSERT_TRUE(end) << end.error().localizedDescription;
        EXPECT_TRUE(end->succeeded()) << "status " << end->status;
    }
    const auto names = entries();
    EXPECT_EQ(names.size(), 2u * kSavesEach);
    const auto expected = workFileNames(kSeconds);
    for (int choice = 0; choice < 2 * kSavesEach; ++choice)
        EXPECT_TRUE(std::binary_search(names.begin(), names.end(), expected.at(choice)))
            << expected.at(choice);
}

TEST_F(WorkFileTest, MakesTheMissingFolderAgain) {
    fs::remove_all(folder);
    ASSERT_EQ(writeWorkFile(picture(8, 8)).outcome, WorkFileResult::Outcome::Written);
    EXPECT_EQ(entries(), std::vector<std::string>{kName});
}

TEST_F(WorkFileTest, FailuresWriteNothing) {
    EXPECT_EQ(writeWorkFile(UIImage::make()).outcome, WorkFileResult::Outcome::NoData);
    EXPECT_TRUE(entries().empty());

    fs::remove_all(folder);
    std::ofstream(folder) << "a file where the folder should be";
    const auto result = writeWorkFile(picture(8, 8));
    EXPECT_EQ(result.outcome, WorkFileResult::Outcome::WriteFailed);
    EXPECT_FALSE(result.error.localizedDescription.empty());
    EXPECT_TRUE(fs::is_regular_file(folder));
}

TEST_F(WorkFileTest, AWrittenWorkLeavesItsThumbnailForTheGallery) {
    const auto result = writeWorkFile(picture(1600, 1200));
    ASSERT_EQ(result.outcome, WorkFileResult::Outcome::Written) << result.error.localizedDescription;
    ThumbnailCache::waitForPendingStores();
    PngText text;
    const CGImageRef thumbnail = ThumbnailCache::forCurrentUser().find(
        *ThumbnailCache::sourceOf(result.path), ThumbnailCache::SizeClass::XLarge, &text);
    ASSERT_TRUE(thumbnail);
    EXPECT_EQ(thumbnail->width(), 512u);
    EXPECT_EQ(thumbnail->height(), 384u);
    EXPECT_EQ(text["Thumb::Size"], std::to_string(fs::file_size(result.path)));
    EXPECT_EQ(text["Thumb::Image::Width"], "1600");
    EXPECT_EQ(text["X-Toonbooth::Orientation"], "1");
    const auto image = UIImage::imageWithContentsOfFile(result.path);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), CGSizeMake(1600, 1200));
}
