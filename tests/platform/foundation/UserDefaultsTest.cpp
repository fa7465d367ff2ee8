#include "TempFolder.h"
#include "platform/foundation/AppContainer.h"
#include "platform/foundation/NSUserDefaults.h"

#include <gtest/gtest.h>

namespace {

class UserDefaultsTest : public ::testing::Test {
protected:
    TempFolder temp;
    std::string file = temp.path("config/defaults.json");
};

TEST_F(UserDefaultsTest, ValuesSurviveAReloadWithTheirTypes) {
    {
        NSUserDefaults defaults(file);
        defaults.setObject("isFirstTime", "isFirstTime");
        defaults.setObject(42, "count");
        defaults.setObject(true, "flag");
        defaults.setObject("gone", "removed");
        defaults.removeObjectForKey("removed");
        EXPECT_TRUE(defaults.synchronize());
    }
    NSUserDefaults reloaded(file);
    EXPECT_EQ(reloaded.stringForKey("isFirstTime"), "isFirstTime");
    auto count = reloaded.objectForKey("count");
    ASSERT_TRUE(count);
    EXPECT_TRUE(count->is_number_integer());
    EXPECT_EQ(*count, 42);
    EXPECT_FALSE(reloaded.stringForKey("count"));
    EXPECT_EQ(reloaded.objectForKey("flag"), nlohmann::json(true));
    EXPECT_FALSE(reloaded.objectForKey("removed"));
    EXPECT_FALSE(reloaded.objectForKey("never set"));
}

TEST_F(UserDefaultsTest, DamagedFileReadsAsEmptyAndIsKeptUntilAChange) {
    for (const std::string& damaged :
         std::vector<std::string>{"{\"showRate\": \"tr", "[1, 2]", "", std::string("\0\xff\x01", 3)}) {
        temp.write("config/defaults.json", damaged);
        NSUserDefaults defaults(file);
        EXPECT_FALSE(defaults.objectForKey("showRate"));
        EXPECT_TRUE(defaults.synchronize());
        EXPECT_EQ(temp.read("config/defaults.json"), damaged);

        defaults.setObject("true", "showRate");
        EXPECT_EQ(nlohmann::json::parse(temp.read("config/defaults.json")),
                  nlohmann::json({{"showRate", "true"}}));
    }
}

// The standard defaults are those of the current container; another container has its own.
TEST_F(UserDefaultsTest, StandardDefaultsLiveInTheCurrentContainersConfigFolder) {
    auto container =
        std::make_shared<AppContainer>(AppContainer::Folders{.config = temp.path("xdg/toonbooth")});
    AppContainer::makeCurrent(container);
    auto& defaults = NSUserDefaults::standardUserDefaults();
    EXPECT_EQ(&defaults, &container->userDefaults());
    defaults.setObject("isFirstTime", "isFirstTime");
    EXPECT_TRUE(defaults.synchronize());
    EXPECT_EQ(nlohmann::json::parse(temp.read("xdg/toonbooth/defaults.json"))["isFirstTime"], "isFirstTime");

    auto other = std::make_shared<AppContainer>(AppContainer::Folders{.config = temp.path("config")});
    AppContainer::makeCurrent(other);
    EXPECT_FALSE(NSUserDefaults::standardUserDefaults().objectForKey("isFirstTime"));
}

} // namespace
