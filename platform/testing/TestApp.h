#pragma once

#include "platform/dispatch/ManualClock.h"
#include "platform/foundation/Result.h"
#include "platform/graphics/CGGeometry.h"
#include "platform/host/HeadlessHost.h"
#include "platform/hud/ProgressHUDStyle.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class CaptureSource;
class HostInputRouter;
class TestEnvironment;
class UIApplication;
class UIControl;
class UINavigationController;
class UISlider;
class UIView;
class UIViewController;
class UIWindow;

struct TestAppOptions {
    // The bundle folder holding Info.json and the storyboard; empty: the build's own bundle.
    std::string bundlePath;
    // As registered with UIApplicationClassRegistry.
    std::string delegateClassName = "AppDelegate";
    // Time stands still until advance(); otherwise the real clocks run.
    bool manualClock = true;
    // Changes show at once; with false, animations run as advance() moves the clock.
    bool instantAnimations = true;
    // Permission prompts answered at once (true allows); nullopt shows them.
    std::optional<bool> privacyAnswer;
    // The camera the application's picker opens; null: the machine's cameras.
    std::shared_ptr<CaptureSource> captureSource;
    // The user's pictures folder; empty: an empty one in the temporary home.
    std::string picturesPath;
    // The application's Documents (holding MyWork) and the cache folder (holding the desktop's
    // thumbnails); empty: empty ones in the temporary home.
    std::string documentsPath;
    std::string cachePath;
};

// Boots an application headless, in a fresh temporary home, and drives it as a user would:
// input goes through the same path as the window's.
//
// Several TestApps may be alive at once. Each has its own application with its own windows,
// home (Documents, settings, pictures), overlay, permission prompt and answer, camera and
// gesture arena. The TestApp being driven (input, runUntilIdle, advance) is the process's shared
// application meanwhile, so the platform's static entry points (permission requests, the
// overlay, the standard user defaults) act for it. What a process has only one of is shared:
// the main queue, the clock (set up by the first TestApp; advance() moves it for all), the
// bundle, the registered fonts and whether animations run. When the last TestApp goes, the work
// still queued is dropped, as the end of a process drops it.
//
//   TestApp app({.bundlePath = fixtures, .delegateClassName = "TestAppDelegate"});
//   ASSERT_TRUE(app.launched()) << app.launchError();
//   app.tap(app.controlWithAction("btnNext:"));
//   app.advance(0.5);
//   EXPECT_EQ(app.topViewController()->title(), "Second");
class TestApp {
public:
    explicit TestApp(TestAppOptions options = {});
    ~TestApp();
    TestApp(const TestApp&) = delete;
    TestApp& operator=(const TestApp&) = delete;

    bool launched() const { return launchError_.empty(); }
    const std::string& launchError() const { return launchError_; }
    // The temporary home; XDG data, config and pictures folders lie inside it.
    const std::string& homePath() const;
    // Null when the real clock runs.
    const std::shared_ptr<ManualClock>& clock() const { return clock_; }
    const std::shared_ptr<UIApplication>& application() const { return application_; }

    // Main queue and time.
    bool runUntilIdle();
    // Moves the clock in frame-sized steps, running what falls due (timers, animations).
    void advance(double seconds);

    // Finding things on screen.
    std::shared_ptr<UIWindow> window() const;
    // The screen in front: the top of the navigation stack or what is presented over it.
    std::shared_ptr<UIViewController> topViewController() const;
    // The window's root when it is a navigation controller, as the application's storyboard has it.
    std::shared_ptr<UINavigationController> navigationController() const;
    std::shared_ptr<UIView> viewWithAccessibilityIdentifier(const std::string& identifier) const;
    // The view the storyboard connected to the top controller's outlet.
    std::shared_ptr<UIView> outlet(const std::string& name) const;
    // The first visible control that sends this selector.
    std::shared_ptr<UIControl> controlWithAction(const std::string& selector) const;
    // The first visible view showing this title or text (buttons, labels).
    std::shared_ptr<UIView> viewWithText(const std::string& text) const;

    // Input, in window points.
    void tap(const std::shared_ptr<UIView>& view);
    void tap(CGPoint point);
    void doubleTap(const std::shared_ptr<UIView>& view);
    void doubleTap(CGPoint point);
    void drag(CGPoint from, CGPoint to, int steps = 10);
    // Pinch and rotation as a touchpad sends them, about the view's centre, in steps.
    void pinch(const std::shared_ptr<UIView>& view, double scale, int steps = 5);
    void rotate(const std::shared_ptr<UIView>& view, double radians, int steps = 5);
    void wheel(CGPoint point, double dy, bool shift = false);
    // Drags the slider's thumb to the value's position with a touch.
    void moveSlider(const std::shared_ptr<UISlider>& slider, float value);

    // Alerts and overlays.
    // Taps the button of the front alert (or system prompt) with this title; false when none.
    bool tapAlertAction(const std::string& title);
    // The front alert's title and message; nullopt when no alert is in front.
    std::optional<std::string> alertTitle() const;
    std::optional<std::string> alertMessage() const;
    ProgressHUDMode hudMode() const;
    std::string hudText() const;

    // Links handed to the desktop, in order (nothing is opened for real).
    const std::vector<std::string>& openedURLs() const { return openedURLs_; }

    // The screen as drawn now, 780 x 1688 pixels.
    Result<void> screenshotPNG(const std::string& path);
    HostScreen& screen() { return host_->screen(); }

private:
    class SharedProcess;

    CGPoint centerOf(const std::shared_ptr<UIView>& view) const;
    void touch(int phase, CGPoint point, int tapCount = 1);
    // Makes this application the process's shared one, then hands the input to the host.
    void deliver(const HostInputEvent& event);
    void activate();

    std::shared_ptr<SharedProcess> process_;
    std::unique_ptr<TestEnvironment> environment_;
    std::shared_ptr<ManualClock> clock_;
    std::shared_ptr<UIApplication> application_;
    std::unique_ptr<HeadlessHost> host_;
    std::unique_ptr<HostInputRouter> router_;
    std::vector<std::string> openedURLs_;
    std::string launchError_;
};
