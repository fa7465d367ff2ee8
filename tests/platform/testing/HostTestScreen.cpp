#include "HostTestScreen.h"

#include "platform/foundation/SharedFromThis.h"
#include "platform/hud/ProgressHUD.h"
#include "platform/system/SystemPrompt.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/app/UIApplicationClassRegistry.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/events/UIPanGestureRecognizer.h"
#include "platform/ui/events/UIPinchGestureRecognizer.h"
#include "platform/ui/events/UIRotationGestureRecognizer.h"
#include "platform/ui/events/UITapGestureRecognizer.h"
#include "platform/ui/storyboard/StoryboardRegistration.h"
#include "platform/ui/views/FontRegistry.h"

#include <cstdio>

namespace {

const ScreenRegistration<HostTestScreen> registration{"HostTestScreen",
                                                      {{"lblCount", &HostTestScreen::lblCount},
                                                       {"lblGesture", &HostTestScreen::lblGesture},
                                                       {"viewCanvas", &HostTestScreen::viewCanvas},
                                                       {"viewDot", &HostTestScreen::viewDot},
                                                       {"sliderValue", &HostTestScreen::sliderValue}},
                                                      {{"btnTap:", &HostTestScreen::btnTap},
                                                       {"btnNext:", &HostTestScreen::btnNext},
                                                       {"btnBusy:", &HostTestScreen::btnBusy},
                                                       {"btnSettings:", &HostTestScreen::btnSettings},
                                                       {"btnAlert:", &HostTestScreen::btnAlert},
                                                       {"btnCamera:", &HostTestScreen::btnCamera},
                                                       {"sliderChanged:", &HostTestScreen::sliderChanged}}};

} // namespace

void HostTestScreen::viewDidLoad() {
    UIViewController::viewDidLoad();
    auto canvas = viewCanvas.lock();
    auto self = sharedFrom(this);
    std::weak_ptr<HostTestScreen> weak = self;

    auto pan = std::make_shared<UIPanGestureRecognizer>();
    pan->addTarget(
        self,
        [weak, pan = std::weak_ptr(pan)](Id) {
            auto screen = weak.lock();
            auto recognizer = pan.lock();
            if (!screen || !recognizer) return;
            auto canvas = screen->viewCanvas.lock();
            const CGPoint t = recognizer->translationInView(canvas.get());
            screen->dotOffset = CGPointMake(screen->dotOffset.x + t.x, screen->dotOffset.y + t.y);
            recognizer->setTranslation(CGPointZero, canvas.get());
            screen->updateDot();
        },
        "handlePan:");

    auto pinch = std::make_shared<UIPinchGestureRecognizer>();
    pinch->addTarget(
        self,
        [weak, pinch = std::weak_ptr(pinch)](Id) {
            auto screen = weak.lock();
            auto recognizer = pinch.lock();
            if (!screen || !recognizer) return;
            screen->scale *= recognizer->scale();
            recognizer->setScale(1);
            screen->updateDot();
        },
        "handlePinch:");

    auto turn = std::make_shared<UIRotationGestureRecognizer>();
    turn->addTarget(
        self,
        [weak, turn = std::weak_ptr(turn)](Id) {
            auto screen = weak.lock();
            auto recognizer = turn.lock();
            if (!screen || !recognizer) return;
            screen->rotation += recognizer->rotation();
            recognizer->setRotation(0);
            screen->updateDot();
        },
        "handleRotation:");

    auto doubleTap = std::make_shared<UITapGestureRecognizer>();
    doubleTap->setNumberOfTapsRequired(2);
    doubleTap->addTarget(
        self,
        [weak](Id) {
            if (auto screen = weak.lock()) ++screen->doubleTaps;
        },
        "handleDoubleTap:");

    for (std::shared_ptr<UIGestureRecognizer> recognizer :
         {std::static_pointer_cast<UIGestureRecognizer>(pan),
          std::static_pointer_cast<UIGestureRecognizer>(pinch),
          std::static_pointer_cast<UIGestureRecognizer>(turn),
          std::static_pointer_cast<UIGestureRecognizer>(doubleTap)}) {
        recognizer->setDelegate(std::static_pointer_cast<UIGestureRecognizerDelegate>(self));
        canvas->addGestureRecognizer(recognizer);
    }
}

void HostTestScreen::updateDot() {
    auto dot = viewDot.lock();
    CGAffineTransform t = CGAffineTransformMakeTranslation(dotOffset.x, dotOffset.y);
    t = CGAffineTransformScale(CGAffineTransformRotate(t, rotation), scale, scale);
    dot->setTransform(t);
    char text[96];
    std::snprintf(text, sizeof text, "moved %.0f,%.0f  scale %.2f  turn %.2f", dotOffset.x, dotOffset.y,
                  scale, rotation);
    lblGesture.lock()->setText(text);
}

void HostTestScreen::btnTap(Id) {
    ++taps;
    lblCount.lock()->setText("Taps: " + std::to_string(taps));
}

void HostTestScreen::btnNext(Id) {
    performSegueWithIdentifier("segue_second", nullptr);
}

void HostTestScreen::btnBusy(Id) {
    ProgressHUD::show();
}

void HostTestScreen::btnSettings(Id) {
    UIApplication::sharedApplication()->openURL(*NSURL::URLWithString(UIApplicationOpenSettingsURLString));
}

void HostTestScreen::btnAlert(Id) {
    auto alert = UIAlertController::alertControllerWithTitle(
        "Can not access Camera!", "Goto settings and give permission to access Camera.",
        UIAlertControllerStyle::Alert);
    std::weak_ptr<HostTestScreen> weak = sharedFrom(this);
    alert->addAction(UIAlertAction::actionWithTitle("Cancel", UIAlertActionStyle::Default, [weak](auto) {
        if (auto screen = weak.lock()) ++screen->alertCancels;
    }));
    alert->addAction(UIAlertAction::actionWithTitle("Setting", UIAlertActionStyle::Default, [](auto) {
        UIApplication::sharedApplication()->openURL(
            *NSURL::URLWithString(UIApplicationOpenSettingsURLString));
    }));
    presentViewController(alert, true);
}

void HostTestScreen::btnCamera(Id) {
    std::weak_ptr<HostTestScreen> weak = sharedFrom(this);
    SystemPrompt::requestAuthorization(PrivacyService::Camera, [weak](PrivacyAuthorizationStatus status) {
        if (auto screen = weak.lock()) screen->cameraAnswers.push_back(status);
    });
}

void HostTestScreen::sliderChanged(Id) {
    sliderReported = sliderValue.lock()->value();
}

bool HostTestAppDelegate::didFinishLaunchingWithOptions(const std::shared_ptr<UIApplication>&,
                                                        const UIApplicationLaunchOptions&) {
    ++launches;
    ProgressHUD::setDefaultStyle(ProgressHUDStyle::Dark);
    ProgressHUD::setDefaultMaskType(ProgressHUDMaskType::Gradient);
    ProgressHUD::setMinimumDismissTimeInterval(3.0);
    return true;
}

std::string hostTestBundlePath() {
    return TOONBOOTH_SOURCE_DIR "/tests/platform/testing/fixtures/bundle";
}

void registerHostTestClasses() {
    // The interface font the build bundles, from the package it comes from.
    for (const char* face : {"NimbusSans-Regular.otf", "NimbusSans-Bold.otf"})
        FontRegistry::registerFontFile(std::string("/usr/share/fonts/opentype/urw-base35/") + face);
    auto& registry = UIApplicationClassRegistry::shared();
    registry.registerApplicationDelegate<HostTestAppDelegate>("HostTestAppDelegate");
    registry.registerSceneDelegate<HostTestSceneDelegate>("HostTestSceneDelegate");
}
