#include "TempFolder.h"
#include "platform/foundation/AppContainer.h"
#include "platform/foundation/NSUserDefaults.h"

#include <filesystem>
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

// A file we did not write reads as empty, is moved aside once for the user, and what is written
// later holds only our values. The nested ones crashed every launch, or were rewritten hundreds
// of times larger.
TEST_F(UserDefaultsTest, DamagedFileReadsAsEmptyAndIsKeptAside) {
    const auto nested = [](size_t depth) {
        return "{\"showRate\": \"x\", \"deep\": " + std::string(depth, '[') + std::string(depth, ']') + "}";
    };
    const std::vector<std::string> damagedFiles{
        "{\"showRate\": \"tr",
        "[1, 2]",
        "",
        std::string("\0\xff\x01", 3),
        nested(50000),                                    // 100 KB
        nested(10000),                                    // once rewritten as 200 MB
        nested(9),                                        // deeper than settings ever are
        "{\"x\": \"" + std::string(1 << 20, 'a') + "\"}", // larger than settings ever are
        "{\"x\": 1e309}",
    };
    for (const std::string& damaged : damagedFiles) {
        SCOPED_TRACE(damaged.substr(0, 40));
        std::filesystem::remove(temp.path("config/defaults.json.damaged"));
        temp.write("config/defaults.json", damaged);
        NSUserDefaults defaults(file);
        EXPECT_FALSE(defaults.objectForKey("showRate"));
        EXPECT_EQ(temp.read("config/defaults.json.damaged"), damaged);
        EXPECT_FALSE(std::filesystem::exists(file));

        defaults.setObject("true", "showRate");
        EXPECT_EQ(nlohmann::json::parse(temp.read("config/defaults.json")),
                  nlohmann::json({{"showRate", "true"}}));
        EXPECT_EQ(temp.read("config/defaults.json.damaged"), damaged) << "kept aside once, not rewritten";
    }
}

TEST_F(UserDefaultsTest, ValuesThatWouldOutgrowTheFileAreNotWritten) {
    NSUserDefaults defaults(file);
    defaults.setObject("true", "showRate");
    defaults.setObject(std::string(1 << 20, 'a'), "huge");
    EXPECT_FALSE(defaults.synchronize());
    EXPECT_EQ(nlohmann::json::parse(temp.read("config/defaults.json")),
              nlohmann::json({{"showRate", "true"}}));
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
