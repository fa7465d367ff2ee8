#include "platform/ui/app/UIApplicationManifest.h"

#include <gtest/gtest.h>

namespace {

TEST(UIApplicationManifest, ReadsScenesFontsUsageSentencesTheIconAndLinks) {
    auto result = UIApplicationManifest::parse(R"({
        "sceneConfigurations": {"Default Configuration": {"delegateClass": "SceneDelegate", "storyboard": "Main"}},
        "fonts": ["ProductSans-Bold.otf"],
        "icon": "AppIcon",
        "usageDescriptions": {"camera": "To take photos."},
        "links": {"appStore": "https://example.com/app", "count": 3}
    })",
                                               "Info.json");
    ASSERT_TRUE(result) << result.error().localizedDescription;
    auto scene = result->sceneConfiguration("Default Configuration");
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->delegateClass, "SceneDelegate");
    EXPECT_EQ(scene->storyboard, "Main");
    EXPECT_FALSE(result->sceneConfiguration("Other"));
    EXPECT_EQ(result->fonts(), std::vector<std::string>{"ProductSans-Bold.otf"});
    EXPECT_EQ(result->usageDescription("camera"), "To take photos.");
    EXPECT_FALSE(result->usageDescription("photos"));
    EXPECT_EQ(result->link("appStore"), "https://example.com/app");
    EXPECT_FALSE(result->link("count"));
    EXPECT_FALSE(result->link("developerPage"));
    EXPECT_EQ(result->icon(), "AppIcon");
    auto empty = UIApplicationManifest::parse("{}", "Info.json");
    ASSERT_TRUE(empty) << empty.error().localizedDescription;
    EXPECT_FALSE(empty->icon());
}

// Documents that once took the application down at launch.
TEST(UIApplicationManifest, RefusesHostileDocumentsWithTheirPlace) {
    const std::string deep = "{\"fonts\": " + std::string(400000, '[') + std::string(400000, ']') + "}";
    struct Case {
        std::string text;
        std::string error;
    } cases[] = {
        {deep, "Info.json:1:74: JSON nested deeper than 64 levels"},
        {R"({"fonts": [], "x": 1e309})", "Info.json:1:20: number out of range: 1e309"},
    };
    for (const auto& c : cases) {
        auto result = UIApplicationManifest::parse(c.text, "Info.json");
        ASSERT_FALSE(result);
        EXPECT_EQ(result.error().localizedDescription, c.error);
    }
}

TEST(UIApplicationManifest, NamesTheFileAndTheFaultOfBadInput) {
    struct Case {
        const char* text;
        const char* mentions;
    } cases[] = {
        {"{\"sceneConfigurations\": ", "bundle/Info.json:1:25: malformed JSON"},
        {"[]", "not a JSON object"},
        {R"({"sceneConfigurations": []})", "\"sceneConfigurations\""},
        {R"({"sceneConfigurations": {"Default Configuration": {"storyboard": "Main"}}})",
         "Default Configuration"},
        {R"({"fonts": "ProductSans-Bold.otf"})", "\"fonts\""},
        {R"({"fonts": [1]})", "\"fonts\""},
        {R"({"icon": ["AppIcon"]})", "\"icon\""},
        {R"({"links": ["https://example.com"]})", "\"links\""},
    };
    for (const auto& c : cases) {
        auto result = UIApplicationManifest::parse(c.text, "bundle/Info.json");
        ASSERT_FALSE(result) << c.text;
        const std::string& message = result.error().localizedDescription;
        EXPECT_NE(message.find("bundle/Info.json"), std::string::npos) << message;
        EXPECT_NE(message.find(c.mentions), std::string::npos) << message;
    }
}

} // namespace
