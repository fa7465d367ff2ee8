#include "platform/host/SdlInputTranslator.h"

#include "tests/support/CaseNames.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The window at half the screen's size: window coordinates double into points.
constexpr CGSize kWindow{195, 422};
constexpr CGSize kScreen{390, 844};
constexpr SDL_TouchID kTouchScreen = 7;
constexpr SDL_TouchID kTouchPad = 8;

SDL_TouchDeviceType fakeDevices(SDL_TouchID id) {
    if (id == kTouchScreen) return SDL_TOUCH_DEVICE_DIRECT;
    if (id == kTouchPad) return SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
    return SDL_TOUCH_DEVICE_INVALID;
}

SDL_Event button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT, Uint8 clicks = 1,
                 Uint32 mouse = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = which;
    e.button.x = x;
    e.button.y = y;
    e.button.clicks = clicks;
    e.button.which = mouse;
    return e;
}

SDL_Event motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event wheel(int x, int y, float dy, Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = static_cast<Sint32>(dy);
    e.wheel.preciseY = dy;
    e.wheel.mouseX = x;
    e.wheel.mouseY = y;
    e.wheel.direction = direction;
    return e;
}

SDL_Event finger(Uint32 type, SDL_TouchID device, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event multigesture(SDL_TouchID device, float dDist, float dTheta, float x, float y, Uint16 fingers = 2) {
    SDL_Event e{};
    e.type = SDL_MULTIGESTURE;
    e.mgesture.touchId = device;
    e.mgesture.dDist = dDist;
    e.mgesture.dTheta = dTheta;
    e.mgesture.x = x;
    e.mgesture.y = y;
    e.mgesture.numFingers = fingers;
    return e;
}

// A compact spelling of host input, so the table reads as expected text.
std::string describe(const HostInputEvent& event) {
    char text[128];
    if (auto touch = std::get_if<HostTouch>(&event)) {
        const char* phases[] = {"began", "moved", "ended", "cancelled"};
        std::snprintf(text, sizeof text, "touch %s #%lld (%g,%g)%s", phases[static_cast<int>(touch->phase)],
                      static_cast<long long>(touch->touchId), touch->point.x, touch->point.y,
                      touch->tapCount > 1 ? " second click" : "");
    } else if (auto w = std::get_if<HostWheel>(&event)) {
        std::snprintf(text, sizeof text, "wheel (%g,%g) dy %g%s", w->point.x, w->point.y, w->dy,
                      w->shift ? " shift" : "");
    } else {
        auto g = std::get<HostMultiGesture>(event);
        std::snprintf(text, sizeof text, "gesture (%g,%g) distance %+.4f rotation %.2f", g.center.x,
                      g.center.y, g.distanceDelta, g.rotation);
    }
    return text;
}

struct Case {
    const char* name;
    std::vector<SDL_Event> events;
    SDL_Keymod modifiers;
    std::vector<std::string> expected;
};

class SdlInputTranslatorTest : public ::testing::TestWithParam<Case> {};

TEST_P(SdlInputTranslatorTest, TranslatesEventsToScreenPoints) {
    const Case& c = GetParam();
    SdlInputTranslator translator(kWindow, kScreen, fakeDevices);
    std::vector<std::string> got;
    for (const auto& event : c.events)
        for (const auto& input : translator.translate(event, c.modifiers))
            got.push_back(describe(input));
    EXPECT_EQ(got, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SdlInputTranslatorTest,
    ::testing::Values(
        Case{"ClickIsATouch",
             {button(SDL_MOUSEBUTTONDOWN, 10, 20), motion(15, 25), button(SDL_MOUSEBUTTONUP, 15, 25)},
             KMOD_NONE,
             {"touch began #-1 (20,40)", "touch moved #-1 (30,50)", "touch ended #-1 (30,50)"}},
        Case{"MotionWithoutButtonIsNothing", {motion(5, 5), motion(6, 6)}, KMOD_NONE, {}},
        Case{"OtherButtonsAreNothing",
             {button(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT), motion(2, 2),
              button(SDL_MOUSEBUTTONUP, 2, 2, SDL_BUTTON_RIGHT)},
             KMOD_NONE,
             {}},
        Case{"MouseMadeFromFingersIsIgnored",
             {button(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT, 1, SDL_TOUCH_MOUSEID)},
             KMOD_NONE,
             {}},
        Case{"DoubleClickIsTwoTaps",
             {button(SDL_MOUSEBUTTONDOWN, 50, 50, SDL_BUTTON_LEFT, 1), button(SDL_MOUSEBUTTONUP, 50, 50),
              button(SDL_MOUSEBUTTONDOWN, 50, 50, SDL_BUTTON_LEFT, 2),
              button(SDL_MOUSEBUTTONUP, 50, 50, SDL_BUTTON_LEFT, 2)},
             KMOD_NONE,
             {"touch began #-1 (100,100)", "touch ended #-1 (100,100)",
              "touch began #-1 (100,100) second click", "touch ended #-1 (100,100) second click"}},
        Case{"UpWithoutDownIsNothing", {button(SDL_MOUSEBUTTONUP, 3, 3)}, KMOD_NONE, {}},
        Case{"WheelAtThePointer", {wheel(100, 200, 1)}, KMOD_NONE, {"wheel (200,400) dy 1"}},
        Case{"ShiftWheel", {wheel(100, 200, -2)}, KMOD_LSHIFT, {"wheel (200,400) dy -2 shift"}},
        Case{"FlippedWheelTurnsBack",
             {wheel(0, 0, 1, SDL_MOUSEWHEEL_FLIPPED)},
             KMOD_NONE,
             {"wheel (0,0) dy -1"}},
        Case{"FingersOfATouchScreen",
             {finger(SDL_FINGERDOWN, kTouchScreen, 3, 0.5f, 0.25f),
              finger(SDL_FINGERMOTION, kTouchScreen, 3, 0.5f, 0.5f),
              finger(SDL_FINGERUP, kTouchScreen, 3, 0.5f, 0.5f)},
             KMOD_NONE,
             {"touch began #3 (195,211)", "touch moved #3 (195,422)", "touch ended #3 (195,422)"}},
        Case{"FingersOfATouchpadAreNotScreenTouches",
             {finger(SDL_FINGERDOWN, kTouchPad, 1, 0.5f, 0.5f)},
             KMOD_NONE,
             {}},
        Case{"TouchpadPinchAndTurn",
             {multigesture(kTouchPad, 0.125f, 0.25f, 0.5f, 0.5f)},
             KMOD_NONE,
             {"gesture (195,422) distance +0.1250 rotation 0.25"}},
        Case{"PushedMultigestureCounts",
             {multigesture(99, -0.0625f, 0, 0.25f, 0.5f)},
             KMOD_NONE,
             {"gesture (97.5,422) distance -0.0625 rotation 0.00"}},
        Case{"TouchScreenMultigestureWouldCountTwice",
             {multigesture(kTouchScreen, 0.1f, 0.1f, 0.5f, 0.5f)},
             KMOD_NONE,
             {}},
        Case{"OneFingerGestureIsNothing",
             {multigesture(kTouchPad, 0.1f, 0.1f, 0.5f, 0.5f, 1)},
             KMOD_NONE,
             {}}),
    CaseName());

TEST(SdlInputTranslator, FollowsAResizedWindow) {
    SdlInputTranslator translator(kWindow, kScreen, fakeDevices);
    translator.setWindowSize(kScreen);
    auto input = translator.translate(button(SDL_MOUSEBUTTONDOWN, 10, 20), KMOD_NONE);
    ASSERT_EQ(input.size(), 1u);
    EXPECT_EQ(describe(input[0]), "touch began #-1 (10,20)");
}

} // namespace
