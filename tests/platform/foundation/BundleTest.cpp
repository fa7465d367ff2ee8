#include "platform/foundation/Bundle.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

namespace {

class BundleTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"blendBG1.png", "placeholder.png", "cartoongan_int8.tflite"})
            temp.write(name, "x");
        Bundle::setMainBundlePath(temp.path());
    }
    void TearDown() override { Bundle::setMainBundlePath(""); }

    TempFolder temp;
};

TEST_F(BundleTest, FindsResourcesByNameAndType) {
    struct Case {
        const char* name;
        const char* type;
        const char* found; // nullptr: not found
    };
    const Case cases[] = {
        {"cartoongan_int8", "tflite", "cartoongan_int8.tflite"},
        {"blendBG1.png", "", "blendBG1.png"},
        {"placeholder", ".png", "placeholder.png"},
        {"placeholder", "jpg", nullptr},
        {"placeholder", "", nullptr},
        {"", "png", nullptr},
    };
    for (const auto& c : cases) {
        auto path = Bundle::mainBundle().pathForResource(c.name, c.type);
        EXPECT_EQ(path, c.found ? std::optional(temp.path(c.found)) : std::nullopt)
            << c.name << " / " << c.type;
    }
}

TEST_F(BundleTest, DefaultsToTheEnvironmentThenBesideTheExecutable) {
    Bundle::setMainBundlePath("");
    temp.setEnv("TOONBOOTH_BUNDLE", temp.path().c_str());
    EXPECT_EQ(Bundle::mainBundle().bundlePath(), temp.path());
    temp.setEnv("TOONBOOTH_BUNDLE", nullptr);
    auto exe = std::filesystem::read_symlink("/proc/self/exe");
    EXPECT_EQ(Bundle::mainBundle().bundlePath(), (exe.parent_path() / "bundle").string());
}

} // namespace
