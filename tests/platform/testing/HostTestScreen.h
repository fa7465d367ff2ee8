#pragma once

#include "platform/foundation/NSObject.h"
#include "platform/system/PrivacyStore.h"
#include "platform/ui/app/UIApplicationDelegate.h"
#include "platform/ui/app/UISceneDelegate.h"
#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/controls/UISlider.h"
#include "platform/ui/events/UIGestureRecognizer.h"
#include "platform/ui/views/UILabel.h"

// The screen of the driver's test storyboard: a counting button, a segue, the overlay, the
// settings sheet, a camera permission request, and a canvas whose dot follows drags, pinches
// and turns.
class HostTestScreen : public UIViewController, public UIGestureRecognizerDelegate {
public:
    std::weak_ptr<UILabel> lblCount;
    std::weak_ptr<UILabel> lblGesture;
    std::weak_ptr<UIView> viewCanvas;
    std::weak_ptr<UIView> viewDot;
    std::weak_ptr<UISlider> sliderValue;

    int taps = 0;
    int doubleTaps = 0;
    double scale = 1;
    double rotation = 0;
    CGPoint dotOffset{};
    float sliderReported = -1;
    int alertCancels = 0;
    std::vector<PrivacyAuthorizationStatus> cameraAnswers;
    // Whether the canvas's gestures may run together.
    bool gesturesTogether = true;

    void viewDidLoad() override;
    void btnTap(Id sender);
    void btnNext(Id sender);
    void btnBusy(Id sender);
    void btnSettings(Id sender);
    // A permission alert: "Cancel" closes it, "Setting" opens the settings sheet.
    void btnAlert(Id sender);
    // Asks for the camera as an application does, through the platform's static entry point.
    void btnCamera(Id sender);
    void sliderChanged(Id sender);

    bool shouldRecognizeSimultaneouslyWithGestureRecognizer(UIGestureRecognizer&,
                                                            UIGestureRecognizer&) override {
        return gesturesTogether;
    }

private:
    void updateDot();
};

// Launch set-up as an application does it: the overlay's defaults.
class HostTestAppDelegate : public NSObject, public UIApplicationDelegate {
public:
    bool didFinishLaunchingWithOptions(const std::shared_ptr<UIApplication>& application,
                                       const UIApplicationLaunchOptions& options) override;
    int launches = 0;
};

class HostTestSceneDelegate : public NSObject, public UIWindowSceneDelegate {
public:
    std::shared_ptr<UIWindow> window() const override { return window_; }
    void setWindow(std::shared_ptr<UIWindow> window) override { window_ = std::move(window); }

    void willConnectToSession(const std::shared_ptr<UIScene>&, const std::shared_ptr<UISceneSession>&,
                              const UISceneConnectionOptions&) override {
        events.push_back("willConnect");
    }
    void sceneWillEnterForeground(const std::shared_ptr<UIScene>&) override {
        events.push_back("willEnterForeground");
    }
    void sceneDidBecomeActive(const std::shared_ptr<UIScene>&) override {
        events.push_back("didBecomeActive");
    }

    std::vector<std::string> events;

private:
    std::shared_ptr<UIWindow> window_;
};

// The fixture bundle and the names the test storyboard launches with.
std::string hostTestBundlePath();
void registerHostTestClasses();
