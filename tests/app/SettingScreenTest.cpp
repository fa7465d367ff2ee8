#include "app/SettingScreen.h"

#include "AppTestSupport.h"
#include "app/Globals.h"
#include "app/HomeScreen.h"
#include "platform/foundation/AppContainer.h"
#include "platform/foundation/Bundle.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/app/UIApplicationManifest.h"
#include "platform/ui/controllers/UIActivityViewController.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// The store page as the bundle's manifest has it.
std::string storePage() {
    return *UIApplicationManifest::loadFromMainBundle()->link("appStore");
}

class SettingTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        waitForHome();
        tapAction("btnSetting:");
        settle();
        ASSERT_TRUE(std::dynamic_pointer_cast<SettingScreen>(app->topViewController()));
    }
    void TearDown() override {
        AppTest::TearDown();
        Bundle::setMainBundlePath("");
        if (!otherBundle.empty()) fs::remove_all(otherBundle);
    }
    std::optional<std::string> showRate() const { return userDefaults().stringForKey("showRate"); }

    // Launches again from a copy of the bundle whose manifest has these links, and opens the settings.
    void relaunchWithLinks(const std::string& links) {
        std::string pattern = (fs::temp_directory_path() / "toonbooth-bundle-XXXXXX").string();
        ASSERT_TRUE(::mkdtemp(pattern.data()));
        otherBundle = pattern;
        const fs::path bundle = Bundle::mainBundle().bundlePath();
        for (const auto& entry : fs::directory_iterator(bundle))
            if (entry.path().filename() != "Info.json")
                fs::create_symlink(entry.path(), otherBundle / entry.path().filename());
        std::ifstream in(bundle / "Info.json");
        auto manifest = nlohmann::json::parse(in);
        manifest["links"] = nlohmann::json::parse(links);
        std::ofstream(otherBundle / "Info.json") << manifest.dump();
        app.reset();
        app = std::make_unique<TestApp>(
            TestAppOptions{.bundlePath = otherBundle.string(), .privacyAnswer = true});
        ASSERT_TRUE(app->launched()) << app->launchError();
        waitForHome();
        tapAction("btnSetting:");
        settle();
    }

    fs::path otherBundle;
};

} // namespace

TEST_F(SettingTest, InviteSharesTheTextThenTheStoreLink) {
    tapAction("btnShare:");
    settle();
    auto sheet = std::dynamic_pointer_cast<UIActivityViewController>(app->topViewController());
    ASSERT_TRUE(sheet);
    ASSERT_EQ(sheet->activityItems().size(), 2u);
    const std::string text = std::get<std::string>(sheet->activityItems()[0]);
    EXPECT_EQ(text, "Download this awesome photo blend app and give new life to your images.");
    EXPECT_EQ(text.size(), 71u);
    EXPECT_EQ(std::get<NSURL>(sheet->activityItems()[1]).absoluteString(), storePage());
    EXPECT_EQ(sheet->popoverPresentationController()->sourceRect(), CGRectMake(0, 0, 390, 300));
    EXPECT_TRUE(app->openedURLs().empty());
}

TEST_F(SettingTest, RateStoresTheStringTrueAndOpensTheReviewPageEachTime) {
    EXPECT_FALSE(showRate());
    const std::string review = storePage() + "?mt=8&action=write-review";
    for (size_t taps = 1; taps <= 2; ++taps) {
        tapAction("btnRate:");
        settle();
        EXPECT_EQ(showRate(), "true");
        EXPECT_EQ(userDefaults().objectForKey("showRate"), nlohmann::json("true"))
            << "a string, not a boolean";
        EXPECT_EQ(app->openedURLs(), std::vector<std::string>(taps, review));
    }
    // Written through to the file at once.
    std::ifstream file(app->application()->container()->config() + "/defaults.json");
    EXPECT_EQ(nlohmann::json::parse(file).value("showRate", nlohmann::json()), nlohmann::json("true"));
}

TEST_F(SettingTest, MoreAppsOpensTheMakersPageAndStoresNothing) {
    tapAction("btnMoreApps:");
    settle();
    EXPECT_EQ(app->openedURLs(),
              std::vector<std::string>{
                  *UIApplicationManifest::loadFromMainBundle()->link("developerPage")});
    EXPECT_FALSE(showRate());
    EXPECT_TRUE(std::dynamic_pointer_cast<SettingScreen>(app->topViewController()));
}

TEST_F(SettingTest, BackReturnsHome) {
    ASSERT_TRUE(app->screenshotPNG(screenshotPath("settings.png")));
    tapAction("btnBack:");
    settle();
    EXPECT_TRUE(std::dynamic_pointer_cast<HomeScreen>(app->topViewController()));
}

TEST_F(SettingTest, LinksThatAreMissingOrNoURLsOpenNothing) {
    for (const char* links : {R"({})", R"({"appStore": "not a link", "developerPage": ""})"}) {
        SCOPED_TRACE(links);
        relaunchWithLinks(links);
        ASSERT_TRUE(std::dynamic_pointer_cast<SettingScreen>(app->topViewController()));
        for (const char* action : {"btnShare:", "btnRate:", "btnMoreApps:"}) {
            tapAction(action);
            settle();
            EXPECT_TRUE(std::dynamic_pointer_cast<SettingScreen>(app->topViewController())) << action;
        }
        EXPECT_TRUE(app->openedURLs().empty());
        EXPECT_EQ(showRate(), "true") << "stored all the same";
    }
}
