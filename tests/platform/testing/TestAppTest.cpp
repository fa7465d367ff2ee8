#include "platform/testing/TestApp.h"

#include "HostTestScreen.h"
#include "platform/hud/ProgressHUD.h"
#include "platform/system/PrivacyStore.h"
#include "platform/system/PrivacySwitch.h"
#include "platform/system/SystemPrompt.h"
#include "platform/system/SystemPromptView.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/app/UIScene.h"
#include "platform/ui/app/UIWindow.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/events/UIPinchGestureRecognizer.h"

#include <algorithm>
#include <cairo.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <mutex>

namespace {

class TestAppTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { registerHostTestClasses(); }

    void SetUp() override {
        app = std::make_unique<TestApp>(
            TestAppOptions{.bundlePath = hostTestBundlePath(), .delegateClassName = "HostTestAppDelegate"});
        ASSERT_TRUE(app->launched()) << app->launchError();
    }
    void TearDown() override { app.reset(); }

    std::shared_ptr<HostTestScreen> screen() const {
        return std::dynamic_pointer_cast<HostTestScreen>(app->topViewController());
    }
    std::string countText() const { return screen()->lblCount.lock()->text(); }

    std::unique_ptr<TestApp> app;
};

TEST_F(TestAppTest, LaunchBuildsTheSceneFromTheManifest) {
    auto application = UIApplication::sharedApplication();
    ASSERT_EQ(application->connectedScenes().size(), 1u);
    auto scene = application->connectedScenes().front();
    auto sceneDelegate = std::dynamic_pointer_cast<HostTestSceneDelegate>(scene->delegate());
    ASSERT_TRUE(sceneDelegate);
    EXPECT_EQ(sceneDelegate->events,
              (std::vector<std::string>{"willConnect", "willEnterForeground", "didBecomeActive"}));
    EXPECT_EQ(sceneDelegate->window(), app->window());
    EXPECT_TRUE(app->window()->isKeyWindow());
    EXPECT_EQ(scene->session()->configuration()->name(), "Default Configuration");
    EXPECT_EQ(scene->session()->configuration()->storyboardName(), "HostTest");
    EXPECT_EQ(app->navigationController(), app->window()->rootViewController());
    EXPECT_TRUE(app->navigationController());
    ASSERT_TRUE(screen());
    EXPECT_EQ(screen()->title(), "First");
    auto delegate = std::dynamic_pointer_cast<HostTestAppDelegate>(application->delegate());
    ASSERT_TRUE(delegate);
    EXPECT_EQ(delegate->launches, 1);
}

TEST_F(TestAppTest, FindsViewsByIdentifierOutletActionAndText) {
    auto byIdentifier = app->viewWithAccessibilityIdentifier("count");
    ASSERT_TRUE(byIdentifier);
    EXPECT_EQ(byIdentifier, app->outlet("lblCount"));
    EXPECT_EQ(app->outlet("viewDot"), screen()->viewDot.lock());
    EXPECT_EQ(app->controlWithAction("btnTap:"), app->viewWithAccessibilityIdentifier("tap"));
    EXPECT_EQ(app->viewWithText("Tap me"), app->viewWithAccessibilityIdentifier("tap"));
    EXPECT_FALSE(app->outlet("noSuchOutlet"));
    EXPECT_FALSE(app->controlWithAction("noSuchAction:"));
    EXPECT_FALSE(app->viewWithAccessibilityIdentifier("second")) << "not on screen";
}

TEST_F(TestAppTest, TapsReachButtonsAndSeguesPush) {
    app->tap(app->controlWithAction("btnTap:"));
    app->tap(app->viewWithAccessibilityIdentifier("tap"));
    EXPECT_EQ(countText(), "Taps: 2");
    app->tap(CGPointMake(5, 840)); // empty screen
    EXPECT_EQ(screen()->taps, 2);

    app->tap(app->controlWithAction("btnNext:"));
    app->advance(1.0);
    ASSERT_TRUE(app->topViewController());
    EXPECT_EQ(app->topViewController()->title(), "Second");
    EXPECT_TRUE(app->viewWithAccessibilityIdentifier("second"));
}

TEST_F(TestAppTest, OverlayTakesTouchesUntilDismissed) {
    app->tap(app->controlWithAction("btnBusy:"));
    EXPECT_EQ(app->hudMode(), ProgressHUDMode::Spinner);
    app->tap(app->viewWithAccessibilityIdentifier("tap"));
    app->drag(CGPointMake(195, 500), CGPointMake(250, 560));
    EXPECT_EQ(screen()->taps, 0);
    EXPECT_EQ(screen()->dotOffset, CGPointZero);

    ProgressHUD::showError("Capture image again!");
    app->advance(2.9);
    EXPECT_EQ(app->hudText(), "Capture image again!");
    app->tap(app->viewWithAccessibilityIdentifier("tap"));
    EXPECT_EQ(screen()->taps, 0);
    app->advance(0.2);
    EXPECT_EQ(app->hudMode(), ProgressHUDMode::Hidden);
    app->tap(app->viewWithAccessibilityIdentifier("tap"));
    EXPECT_EQ(screen()->taps, 1);
}

TEST_F(TestAppTest, GesturesReachTheCanvas) {
    auto dot = app->outlet("viewDot");
    const CGPoint start = dot->convertPointToView(CGPointMake(40, 40), nullptr);
    app->drag(start, CGPointMake(start.x + 60, start.y - 40), 12);
    EXPECT_NEAR(screen()->dotOffset.x, 60, 0.5);
    EXPECT_NEAR(screen()->dotOffset.y, -40, 0.5);

    auto canvas = app->outlet("viewCanvas");
    app->pinch(canvas, 1.5);
    app->pinch(canvas, 1.2);
    EXPECT_NEAR(screen()->scale, 1.8, 1e-6);
    app->rotate(canvas, 0.5);
    EXPECT_NEAR(screen()->rotation, 0.5, 1e-6);
    app->doubleTap(canvas);
    EXPECT_EQ(screen()->doubleTaps, 1);
}

TEST_F(TestAppTest, WheelPinchesAndShiftWheelTurns) {
    auto canvas = app->outlet("viewCanvas");
    const CGPoint center = canvas->convertPointToView(CGPointMake(175, 210), nullptr);
    app->wheel(center, 2);
    app->advance(1.0);
    EXPECT_NEAR(screen()->scale, 1.21, 1e-6);
    app->wheel(center, 1, true);
    app->advance(1.0);
    EXPECT_GT(screen()->rotation, 0);
}

TEST_F(TestAppTest, AlertsShowTheirTextAndRunTheTappedAction) {
    EXPECT_FALSE(app->alertTitle());
    app->tap(app->controlWithAction("btnAlert:"));
    app->advance(0.5);
    EXPECT_EQ(app->alertTitle(), "Can not access Camera!");
    EXPECT_EQ(app->alertMessage(), "Goto settings and give permission to access Camera.");
    app->tap(app->viewWithAccessibilityIdentifier("tap"));
    EXPECT_EQ(screen(), nullptr) << "the alert is in front";
    EXPECT_FALSE(app->tapAlertAction("Nothing like this"));
    EXPECT_TRUE(app->tapAlertAction("Cancel"));
    app->advance(0.5);
    EXPECT_FALSE(app->alertTitle());
    ASSERT_TRUE(screen());
    EXPECT_EQ(screen()->alertCancels, 1);
    EXPECT_EQ(screen()->taps, 0);

    app->tap(app->controlWithAction("btnAlert:"));
    app->advance(0.5);
    EXPECT_TRUE(app->tapAlertAction("Setting"));
    app->advance(0.5);
    EXPECT_TRUE(app->viewWithAccessibilityIdentifier("Camera")) << "the settings sheet";
    EXPECT_EQ(screen()->alertCancels, 1);
}

TEST_F(TestAppTest, SliderFollowsTheThumbDrag) {
    auto slider = std::dynamic_pointer_cast<UISlider>(app->outlet("sliderValue"));
    ASSERT_TRUE(slider);
    app->moveSlider(slider, 8);
    EXPECT_NEAR(slider->value(), 8, 0.1);
    EXPECT_FLOAT_EQ(screen()->sliderReported, slider->value());
    app->moveSlider(slider, 0);
    EXPECT_FLOAT_EQ(slider->value(), 0);
}

TEST_F(TestAppTest, SettingsSheetSwitchesPermissions) {
    app->tap(app->controlWithAction("btnSettings:"));
    auto cameraSwitch =
        std::dynamic_pointer_cast<PrivacySwitch>(app->viewWithAccessibilityIdentifier("Camera"));
    ASSERT_TRUE(cameraSwitch);
    EXPECT_FALSE(cameraSwitch->isOn());
    app->tap(cameraSwitch);
    EXPECT_TRUE(cameraSwitch->isOn());
    EXPECT_EQ(PrivacyStore::forCurrentUser().status(PrivacyService::Camera),
              PrivacyAuthorizationStatus::Authorized);
    app->tap(cameraSwitch);
    EXPECT_EQ(PrivacyStore::forCurrentUser().status(PrivacyService::Camera),
              PrivacyAuthorizationStatus::Denied);
    EXPECT_EQ(PrivacyStore::forCurrentUser().status(PrivacyService::Photos),
              PrivacyAuthorizationStatus::NotDetermined);
    EXPECT_TRUE(app->tapAlertAction("Done"));
    EXPECT_FALSE(app->viewWithAccessibilityIdentifier("Camera"));
    app->tap(app->viewWithAccessibilityIdentifier("tap"));
    EXPECT_EQ(screen()->taps, 1);
}

TEST_F(TestAppTest, PermissionIsAskedOnceAndRemembered) {
    std::vector<PrivacyAuthorizationStatus> answers;
    auto record = [&answers](PrivacyAuthorizationStatus status) { answers.push_back(status); };
    SystemPrompt::requestAuthorization(PrivacyService::Camera, record);
    app->runUntilIdle();
    ASSERT_TRUE(app->viewWithText(SystemPrompt::titleFor(PrivacyService::Camera)));
    EXPECT_TRUE(app->viewWithText("The test takes no pictures."));
    EXPECT_TRUE(answers.empty());
    // The question takes every touch until answered.
    app->tap(app->viewWithAccessibilityIdentifier("tap"));
    EXPECT_EQ(screen()->taps, 0);
    EXPECT_TRUE(app->tapAlertAction("Don\u2019t Allow"));
    EXPECT_EQ(answers, std::vector{PrivacyAuthorizationStatus::Denied});
    EXPECT_FALSE(app->viewWithText(SystemPrompt::titleFor(PrivacyService::Camera)));

    SystemPrompt::requestAuthorization(PrivacyService::Camera, record);
    app->runUntilIdle();
    EXPECT_FALSE(app->viewWithText(SystemPrompt::titleFor(PrivacyService::Camera))) << "asked only once";
    EXPECT_EQ(answers.back(), PrivacyAuthorizationStatus::Denied);

    SystemPrompt::requestAuthorization(PrivacyService::Photos, record);
    app->runUntilIdle();
    EXPECT_TRUE(app->tapAlertAction("OK"));
    EXPECT_EQ(answers.back(), PrivacyAuthorizationStatus::Authorized);
    EXPECT_EQ(PrivacyStore::forCurrentUser().status(PrivacyService::Photos),
              PrivacyAuthorizationStatus::Authorized);
}

TEST_F(TestAppTest, RequestsWhileAskingShareOneCard) {
    std::mutex mutex;
    std::vector<std::pair<int, PrivacyAuthorizationStatus>> answers;
    auto record = [&](int request) {
        return [&, request](PrivacyAuthorizationStatus status) {
            std::lock_guard lock(mutex);
            answers.emplace_back(request, status);
        };
    };
    SystemPrompt::requestAuthorization(PrivacyService::Photos, record(1));
    SystemPrompt::requestAuthorization(PrivacyService::Photos, record(2));
    SystemPrompt::requestAuthorizationFromAnyQueue(PrivacyService::Photos, record(3));
    app->runUntilIdle();
    const auto& onScreen = app->window()->subviews();
    EXPECT_EQ(
        std::count_if(onScreen.begin(), onScreen.end(),
                      [](const auto& view) { return std::dynamic_pointer_cast<SystemPromptView>(view); }),
        1);
    EXPECT_TRUE(answers.empty());

    EXPECT_TRUE(app->tapAlertAction("OK"));
    app->runUntilIdle();
    const auto allowed = PrivacyAuthorizationStatus::Authorized;
    EXPECT_EQ(answers, (std::vector<std::pair<int, PrivacyAuthorizationStatus>>{
                           {1, allowed}, {2, allowed}, {3, allowed}}));
    EXPECT_FALSE(app->viewWithText(SystemPrompt::titleFor(PrivacyService::Photos)));
    EXPECT_EQ(PrivacyStore::forCurrentUser().status(PrivacyService::Photos), allowed);
}

TEST_F(TestAppTest, LinksAreHandedToTheDesktop) {
    std::vector<bool> results;
    auto application = UIApplication::sharedApplication();
    application->openURL(*NSURL::URLWithString("https://example.com/app?mt=8"), {},
                         [&results](bool taken) { results.push_back(taken); });
    app->runUntilIdle();
    EXPECT_EQ(app->openedURLs(), std::vector<std::string>{"https://example.com/app?mt=8"});
    EXPECT_EQ(results, std::vector<bool>{true});
    application->openURL(*NSURL::URLWithString(UIApplicationOpenSettingsURLString));
    app->runUntilIdle();
    EXPECT_TRUE(app->viewWithAccessibilityIdentifier("Photos")) << "the settings sheet";
    EXPECT_EQ(app->openedURLs().size(), 1u);
}

TEST_F(TestAppTest, ScreenshotShowsTheScreen) {
    const std::string path = app->homePath() + "/screen.png";
    ASSERT_TRUE(app->screenshotPNG(path));
    cairo_surface_t* image = cairo_image_surface_create_from_png(path.c_str());
    ASSERT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(image), 780);
    EXPECT_EQ(cairo_image_surface_get_height(image), 1688);
    // Near the left edge of the blue button, clear of its title.
    auto button = app->viewWithAccessibilityIdentifier("tap");
    const CGPoint probe = button->convertPointToView(CGPointMake(8, 25), nullptr);
    const uint8_t* pixel = cairo_image_surface_get_data(image) +
                           static_cast<int>(probe.y * 2) * cairo_image_surface_get_stride(image) +
                           static_cast<int>(probe.x * 2) * 4;
    EXPECT_GT(pixel[0], 200); // blue
    EXPECT_LT(pixel[2], 80);  // red
    cairo_surface_destroy(image);

    auto refused = app->screenshotPNG(app->homePath() + "/missing/screen.png");
    ASSERT_FALSE(refused) << "a folder that is not there";
    EXPECT_NE(refused.error().localizedDescription.find("“screen.png”"), std::string::npos)
        << refused.error().localizedDescription;
}

std::shared_ptr<UIGestureRecognizer> pinchOn(const std::shared_ptr<UIView>& view) {
    for (const auto& recognizer : view->gestureRecognizers())
        if (std::dynamic_pointer_cast<UIPinchGestureRecognizer>(recognizer)) return recognizer;
    return nullptr;
}

// Two applications in one process, driven in turns, keep their own state: window, screen and
// home, answer to the permission prompt, gesture arena, and overlay.
TEST(TestAppsSideBySide, KeepTheirOwnStateWhileDrivenInTurns) {
    using enum PrivacyAuthorizationStatus;
    registerHostTestClasses();
    auto options = [](bool allow) {
        return TestAppOptions{.bundlePath = hostTestBundlePath(),
                              .delegateClassName = "HostTestAppDelegate",
                              .privacyAnswer = allow};
    };
    TestApp allowing(options(true));
    TestApp refusing(options(false));
    ASSERT_TRUE(allowing.launched()) << allowing.launchError();
    ASSERT_TRUE(refusing.launched()) << refusing.launchError();
    auto first = std::dynamic_pointer_cast<HostTestScreen>(allowing.topViewController());
    auto second = std::dynamic_pointer_cast<HostTestScreen>(refusing.topViewController());
    ASSERT_TRUE(first && second);
    EXPECT_NE(allowing.window(), refusing.window());
    EXPECT_NE(allowing.homePath(), refusing.homePath());

    for (TestApp* app : {&allowing, &refusing, &allowing})
        app->tap(app->controlWithAction("btnTap:"));
    EXPECT_EQ(first->taps, 2);
    EXPECT_EQ(second->taps, 1);
    // A change asks only its own application's screen for a redraw.
    ASSERT_FALSE(allowing.screen().needsRedraw() || refusing.screen().needsRedraw());
    first->lblCount.lock()->setText("Changed");
    EXPECT_TRUE(allowing.screen().needsRedraw());
    EXPECT_FALSE(refusing.screen().needsRedraw());

    // Each asks through the static entry point; each prompt answers as its application was told
    // and keeps the answer in that application's home.
    for (TestApp* app : {&allowing, &refusing, &allowing, &refusing})
        app->tap(app->controlWithAction("btnCamera:"));
    EXPECT_EQ(first->cameraAnswers, (std::vector{Authorized, Authorized}));
    EXPECT_EQ(second->cameraAnswers, (std::vector{Denied, Denied}));
    EXPECT_EQ(PrivacyStore::inContainer(*allowing.application()->container()).status(PrivacyService::Camera),
              Authorized);
    EXPECT_EQ(PrivacyStore::inContainer(*refusing.application()->container()).status(PrivacyService::Camera),
              Denied);

    // A pinch under way in the first holds back no gesture of the second: the wheel's pinch runs
    // until the wheel has been quiet for a while, and meanwhile a drag pans the second's dot,
    // although neither screen lets its gestures run together.
    first->gesturesTogether = second->gesturesTogether = false;
    auto canvas = allowing.outlet("viewCanvas");
    allowing.wheel(canvas->convertPointToView(CGPointMake(175, 180), nullptr), 2);
    auto dot = second->viewDot.lock();
    const CGPoint start = dot->convertPointToView(CGPointMake(40, 40), nullptr);
    refusing.drag(start, CGPointMake(start.x + 60, start.y - 40), 6);
    EXPECT_TRUE(pinchOn(canvas)->isActive()) << "the first's pinch was still running";
    EXPECT_NEAR(second->dotOffset.x, 60, 0.5);
    EXPECT_NEAR(second->dotOffset.y, -40, 0.5);
    allowing.advance(1.0);
    EXPECT_NEAR(first->scale, 1.21, 1e-6);
    EXPECT_EQ(first->dotOffset, CGPointZero);
    EXPECT_EQ(second->scale, 1);

    // The overlay is the one of the application that showed it, and covers only its window.
    allowing.tap(allowing.controlWithAction("btnBusy:"));
    EXPECT_EQ(allowing.hudMode(), ProgressHUDMode::Spinner);
    EXPECT_EQ(refusing.hudMode(), ProgressHUDMode::Hidden);
    refusing.tap(refusing.controlWithAction("btnTap:"));
    allowing.tap(allowing.controlWithAction("btnTap:"));
    EXPECT_EQ(second->taps, 2);
    EXPECT_EQ(first->taps, 2);
}

TEST(TestAppLaunch, ReportsWhatIsMissing) {
    registerHostTestClasses();
    TestApp unknown({.bundlePath = hostTestBundlePath(), .delegateClassName = "NoSuchDelegate"});
    EXPECT_FALSE(unknown.launched());
    EXPECT_NE(unknown.launchError().find("NoSuchDelegate"), std::string::npos) << unknown.launchError();
}

} // namespace
