#include "AppTestSupport.h"
#include "FullDisk.h"
#include "app/AppDelegate.h"
#include "app/Globals.h"
#include "app/HomeScreen.h"
#include "app/ViewController.h"
#include "platform/ads/AdvertisingService.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/views/UIFont.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

TEST_F(AppTest, LaunchScreenMovesToHomeAfterHalfASecondWithTheBarShown) {
    EXPECT_TRUE(std::dynamic_pointer_cast<ViewController>(app->topViewController()));
    EXPECT_TRUE(navigation()->navigationBar()->isHidden());
    app->advance(0.45);
    EXPECT_TRUE(std::dynamic_pointer_cast<ViewController>(app->topViewController()));
    EXPECT_TRUE(navigation()->navigationBar()->isHidden());
    app->advance(0.05);
    settle();
    EXPECT_TRUE(std::dynamic_pointer_cast<HomeScreen>(app->topViewController()));
    EXPECT_FALSE(navigation()->navigationBar()->isHidden());
    EXPECT_EQ(navigation()->viewControllers().size(), 2u);
    settle(2.0);
    EXPECT_EQ(navigation()->viewControllers().size(), 2u) << "the launch screen moves on once";
}

TEST_F(AppTest, LaunchSetsTheBarLookTheOverlayAndTheAdvertisingStandIn) {
    waitForHome();
    auto bar = navigation()->navigationBar();
    ASSERT_TRUE(bar->standardAppearance());
    ASSERT_TRUE(bar->scrollEdgeAppearance());
    for (const auto& look : {*bar->standardAppearance(), *bar->scrollEdgeAppearance()}) {
        EXPECT_EQ(look.backgroundColor(), UIColor::colorWithRGB255(248, 249, 252));
        EXPECT_TRUE(look.shadowColor().isClear());
        EXPECT_EQ(look.resolvedTitleColor(), UIColor::blackColor());
        ASSERT_TRUE(look.titleTextAttributes().font);
        EXPECT_EQ(look.titleTextAttributes().font->familyName(), "Product Sans");
        EXPECT_EQ(look.titleTextAttributes().font->pointSize(), 18);
    }
    EXPECT_EQ(bar->tintColor(), UIColor::blackColor());
    EXPECT_TRUE(AdvertisingService::sharedInstance()->isStarted());
    auto delegate = std::dynamic_pointer_cast<AppDelegate>(UIApplication::sharedApplication()->delegate());
    ASSERT_TRUE(delegate);
    ASSERT_TRUE(delegate->window());
    EXPECT_FALSE(delegate->window()->isKeyWindow());
    EXPECT_NE(delegate->window(), app->window());
}

// Later launches in the same home: the marker decides, whatever the folders look like.
TEST_F(AppTest, FoldersAreMadeOnTheFirstRunOnly) {
    struct Case {
        const char* name;
        std::optional<nlohmann::json> marker;
        bool workFolderBefore;
        bool workFolderAfter;
    };
    const Case cases[] = {
        {"second launch after MyWork was removed", nlohmann::json("isFirstTime"), false, false},
        {"a number under the key also counts", nlohmann::json(1), false, false},
        {"first run with MyWork restored", std::nullopt, true, true},
        {"first run", std::nullopt, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(worksPath());
        fs::remove_all(documentsPath() + "/Other");
        if (c.workFolderBefore) fs::create_directory(worksPath());
        if (c.marker)
            userDefaults().setObject(*c.marker, "isFirstTime");
        else
            userDefaults().removeObjectForKey("isFirstTime");
        readDefaultsAgain();

        testing::internal::CaptureStdout();
        EXPECT_TRUE(AppDelegate().didFinishLaunchingWithOptions(UIApplication::sharedApplication(), {}));
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        EXPECT_EQ(fs::is_directory(worksPath()), c.workFolderAfter);
        EXPECT_EQ(fs::is_directory(documentsPath() + "/Other"), !c.marker);
        EXPECT_EQ(userDefaults().objectForKey("isFirstTime"),
                  c.marker ? *c.marker : nlohmann::json("isFirstTime"));
    }
}

// The Documents folder cannot be made on a full disk; the line printed names that cause, not the
// missing folder that follows from it.
TEST_F(AppTest, AFullDiskAtTheFirstRunIsReportedAsSuch) {
    fs::remove_all(app->homePath() + "/.local/share/toonbooth");
    userDefaults().removeObjectForKey("isFirstTime");
    readDefaultsAgain();
    FullDisk::fill();
    testing::internal::CaptureStdout();
    EXPECT_TRUE(AppDelegate().didFinishLaunchingWithOptions(UIApplication::sharedApplication(), {}));
    const std::string printed = testing::internal::GetCapturedStdout();
    FullDisk::clear();
    const std::string line =
        "Error creating images folder in documents dir: The folder “Documents” couldn’t be "
        "created: No space left on device\n";
    EXPECT_EQ(printed, line + line) << "one line for MyWork, one for Other";
}

TEST_F(AppTest, SaveMakesTheWorksFolderAgainAfterItWasRemoved) {
    fs::remove_all(worksPath());
    readDefaultsAgain();
    ASSERT_TRUE(AppDelegate().didFinishLaunchingWithOptions(UIApplication::sharedApplication(), {}));
    ASSERT_FALSE(fs::exists(worksPath()));

    ASSERT_TRUE(openEditorFromCamera());
    tapAction("btnDone:");
    settle();
    EXPECT_TRUE(previewScreen());
    EXPECT_EQ(works().size(), 1u);
}
