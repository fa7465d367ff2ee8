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
    ASSERT_TRUE(result.manifest) << result.error;
    auto scene = result.manifest->sceneConfiguration("Default Configuration");
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->delegateClass, "SceneDelegate");
    EXPECT_EQ(scene->storyboard, "Main");
    EXPECT_FALSE(result.manifest->sceneConfiguration("Other"));
    EXPECT_EQ(result.manifest->fonts(), std::vector<std::string>{"ProductSans-Bold.otf"});
    EXPECT_EQ(result.manifest->usageDescription("camera"), "To take photos.");
    EXPECT_FALSE(result.manifest->usageDescription("photos"));
    EXPECT_EQ(result.manifest->link("appStore"), "https://example.com/app");
    EXPECT_FALSE(result.manifest->link("count"));
    EXPECT_FALSE(result.manifest->link("developerPage"));
    EXPECT_EQ(result.manifest->icon(), "AppIcon");
    EXPECT_FALSE(UIApplicationManifest::parse("{}", "Info.json").manifest->icon());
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
        EXPECT_FALSE(result.manifest);
        EXPECT_EQ(result.error, c.error);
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
        EXPECT_FALSE(result.manifest) << c.text;
        EXPECT_NE(result.error.find("bundle/Info.json"), std::string::npos) << result.error;
        EXPECT_NE(result.error.find(c.mentions), std::string::npos) << result.error;
    }
}

} // namespace
