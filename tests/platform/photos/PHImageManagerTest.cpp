#include "platform/photos/PHImageManager.h"

#include "platform/dispatch/DispatchQueue.h"
#include "platform/dispatch/MainLoop.h"
#include "platform/foundation/AppContainer.h"
#include "platform/graphics/UIImage.h"
#include "platform/photos/AssetImageLoader.h"
#include "platform/photos/PHAsset.h"
#include "tests/platform/foundation/TempFolder.h"
#include "tests/platform/photos/ImageRequests.h"
#include "tests/support/TestData.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string landscapeTurned() {
    return test_data::path("exif-orientation/Landscape_6.jpg");
}

// Sized requests write thumbnails: into a cache of the test's own.
class PHImageManagerTest : public ::testing::Test {
protected:
    void SetUp() override { AppContainer::makeCurrent(container_); }
    void TearDown() override { AssetImageLoader::waitForThumbnailWrites(); }

    TempFolder temp;
    std::shared_ptr<AppContainer> container_ =
        std::make_shared<AppContainer>(AppContainer::Folders{.cache = temp.path()});
};

} // namespace

// The photo is stored turned (EXIF orientation 6) and shows 1800 x 1200.
TEST_F(PHImageManagerTest, SizesFollowTheDisplayedPicture) {
    struct Case {
        CGSize target;
        PHImageContentMode mode;
        CGSize expected;
        UIImageOrientation orientation;
    };
    const Case cases[] = {
        {PHImageManagerMaximumSize, PHImageContentMode::AspectFit, {1800, 1200}, UIImageOrientation::Right},
        {{300, 300}, PHImageContentMode::AspectFit, {300, 200}, UIImageOrientation::Up},
        {{300, 300}, PHImageContentMode::AspectFill, {450, 300}, UIImageOrientation::Up},
        {{75, 75}, PHImageContentMode::AspectFit, {75, 50}, UIImageOrientation::Up},
        {{4000, 4000}, PHImageContentMode::AspectFit, {1800, 1200}, UIImageOrientation::Right},
    };
    auto asset = assetAt(landscapeTurned());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target.width);
        auto image = requestNow(asset, c.target, c.mode);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->size(), c.expected);
        EXPECT_EQ(image->imageOrientation(), c.orientation);
        ASSERT_NE(image->CGImage(), nullptr);
    }
}

TEST_F(PHImageManagerTest, UnreadablePicturesGiveNoImage) {
    fs::path broken = fs::temp_directory_path() / ("toonbooth-broken-" + std::to_string(::getpid()) + ".jpg");
    std::ofstream(broken, std::ios::binary) << "\xFF\xD8\xFF\xE0 not really a jpeg";
    for (const auto& asset :
         {assetAt(broken.string()), assetAt("/no/such/picture.jpg"), std::shared_ptr<PHAsset>()})
        EXPECT_EQ(requestNow(asset, {300, 300}, PHImageContentMode::AspectFit), nullptr);
    fs::remove(broken);
}

TEST_F(PHImageManagerTest, AsynchronousResultsArriveOnTheMainQueue) {
    std::shared_ptr<UIImage> result;
    bool onMain = false;
    PHImageManager::defaultManager().requestImageForAsset(assetAt(landscapeTurned()), {300, 300},
                                                          PHImageContentMode::AspectFit, nullptr,
                                                          [&](std::shared_ptr<UIImage> image) {
                                                              onMain = DispatchQueue::isMainThread();
                                                              result = std::move(image);
                                                          });
    EXPECT_EQ(result, nullptr);
    ASSERT_TRUE(DispatchMainLoop::runUntilIdle());
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(onMain);
    EXPECT_EQ(result->size(), (CGSize{300, 200}));
}
