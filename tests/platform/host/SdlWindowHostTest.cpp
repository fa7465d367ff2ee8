#include "platform/host/SdlWindowHost.h"

#include "platform/graphics/CGContext.h"
#include "platform/host/SdlWindowIcon.h"
#include "tests/support/ScopedEnvironment.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

// No display anywhere: SDL would fall back to drawing into memory by itself.
class WithoutADisplay : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"})
            environment.set(name, std::nullopt);
    }
    ScopedEnvironment environment;
};

TEST_F(WithoutADisplay, TheWindowIsRefusedWithAReason) {
    // Unset, then naming an X display that is not there: SDL falls back by itself.
    for (std::optional<std::string> display :
         {std::optional<std::string>(), std::optional<std::string>(":4095")}) {
        SCOPED_TRACE(display.value_or("unset"));
        environment.set("DISPLAY", display);
        auto created = SdlWindowHost::create(1.0);
        ASSERT_FALSE(created);
        const std::string& message = created.error().localizedDescription;
        EXPECT_NE(message.find("no display"), std::string::npos) << message;
    }
}

TEST_F(WithoutADisplay, ADriverWithoutAScreenRunsWhenAskedFor) {
    // GL would load graphics drivers whose allocations outlive the test: draw in software.
    environment.set("SDL_RENDER_DRIVER", "software");
    environment.set("SDL_FRAMEBUFFER_ACCELERATION", "0");
    for (const char* request : {"offscreen", "x11,offscreen"}) {
        SCOPED_TRACE(request);
        environment.set("SDL_VIDEODRIVER", request);
        auto created = SdlWindowHost::create(1.0);
        EXPECT_TRUE(created) << created.error().localizedDescription;
    }
}

// A 2 x 1 bitmap of the given layout, from its bytes.
CGImageRef bitmap(std::vector<uint8_t> bytes, CGImageAlphaInfo alpha, CGBitmapInfo order = 0) {
    auto context = CGBitmapContextCreate(nullptr, 2, 1, 8, 0, CGColorSpaceCreateDeviceRGB(), alpha | order);
    std::copy(bytes.begin(), bytes.end(), static_cast<uint8_t*>(CGBitmapContextGetData(context)));
    return CGBitmapContextCreateImage(context);
}

TEST(SdlWindowIcon, TakesStraightAlphaFromEveryLayout) {
    struct Case {
        const char* name;
        CGImageRef image;
        std::vector<uint8_t> rgba; // both pixels, straight alpha
    } cases[] = {
        // Half-transparent red and clear, premultiplied.
        {"RGBA",
         bitmap({128, 0, 0, 128, 0, 0, 0, 0}, kCGImageAlphaPremultipliedLast),
         {255, 0, 0, 128, 0, 0, 0, 0}},
        {"BGRA",
         bitmap({0, 0, 64, 64, 255, 0, 0, 255}, kCGImageAlphaPremultipliedFirst, kCGBitmapByteOrder32Little),
         {255, 0, 0, 64, 0, 0, 255, 255}},
        {"XRGB",
         bitmap({0, 10, 20, 30, 0, 40, 50, 60}, kCGImageAlphaNoneSkipFirst),
         {10, 20, 30, 255, 40, 50, 60, 255}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.image);
        auto surface = makeSdlIconSurface(c.image);
        ASSERT_TRUE(surface);
        EXPECT_EQ(surface->w, 2);
        EXPECT_EQ(surface->h, 1);
        const auto* pixels = static_cast<const uint8_t*>(surface->pixels);
        EXPECT_EQ(std::vector<uint8_t>(pixels, pixels + 8), c.rgba);
    }
    EXPECT_FALSE(makeSdlIconSurface(nullptr));
}

} // namespace
