#include "common/CommonUtils.h"

#include "app/Globals.h"
#include "platform/foundation/AppContainer.h"
#include "platform/foundation/AppPaths.h"
#include "platform/photos/AssetImageLoader.h"
#include "platform/photos/PHAsset.h"
#include "platform/testing/TestEnvironment.h"
#include "tests/support/TestData.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

TEST(CommonUtilsTest, CreateFolderMakesOnlyWhatIsMissing) {
    struct Case {
        const char* name;
        std::function<void(const std::string& documents)> before;
        bool isFolderAfter;
        bool printed;
    };
    const Case cases[] = {
        {"MyWork", [](const std::string&) {}, true, false},
        {"Existing", [](const std::string& d) { fs::create_directory(d + "/Existing"); }, true, false},
        {"AFile", [](const std::string& d) { std::ofstream(d + "/AFile") << "x"; }, false, false},
        {"Missing/Child", [](const std::string&) {}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestEnvironment environment;
        const std::string documents = environment.container()->documents();
        c.before(documents);
        testing::internal::CaptureStdout();
        CommonUtils::createFolder(c.name);
        CommonUtils::createFolder(c.name);
        const std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_EQ(fs::is_directory(documents + "/" + c.name), c.isFolderAfter);
        if (!c.printed) {
            EXPECT_EQ(printed, "");
            continue;
        }
        EXPECT_EQ(printed.rfind("Error creating images folder in documents dir: ", 0), 0u) << printed;
        EXPECT_FALSE(fs::exists(documents + "/Missing")) << "no intermediate folders";
    }
}

TEST(CommonUtilsTest, ImageForAssetFitsThePictureOrFallsBackToThePlaceholder) {
    TestEnvironment environment;
    const std::string photo = environment.container()->pictures() + "/photo.jpg";
    fs::copy_file(test_data::path("exif-orientation/Portrait_6.jpg"), photo);
    const auto fitted =
        CommonUtils::imageForAsset(std::make_shared<PHAsset>(photo, NSDate::date()), 300, 300);
    ASSERT_TRUE(fitted && fitted->CGImage());
    EXPECT_NEAR(fitted->size().width * fitted->scale(), 200, 1) << "upright portrait, 1200 x 1800 fitted";
    EXPECT_NEAR(fitted->size().height * fitted->scale(), 300, 1);

    const auto missing =
        std::make_shared<PHAsset>(environment.container()->pictures() + "/gone.jpg", NSDate::date());
    ASSERT_TRUE(placeholderImage());
    EXPECT_EQ(CommonUtils::imageForAsset(missing, 75, 75), placeholderImage());
    AssetImageLoader::waitForThumbnailWrites(); // before the home goes
}
