#include "platform/testing/TestApp.h"

#include "platform/camera/CaptureSourceRegistry.h"
#include "platform/dispatch/Clock.h"
#include "platform/dispatch/MainLoop.h"
#include "platform/foundation/Bundle.h"
#include "platform/host/HostInputRouter.h"
#include "platform/host/HostServices.h"
#include "platform/hud/ProgressHUDPresenter.h"
#include "platform/system/SystemPrompt.h"
#include "platform/testing/TestEnvironment.h"
#include "platform/testing/ViewFinder.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/app/UIApplicationLauncher.h"
#include "platform/ui/app/UIWindow.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/controls/UIControl.h"
#include "platform/ui/controls/UISlider.h"
#include "platform/ui/events/UIEventDispatcher.h"
#include "platform/ui/views/FontRegistry.h"
#include "platform/ui/views/UIView.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

// A frame: the step in which advance() moves the clock.
constexpr double kFrameSeconds = 1.0 / 60.0;
// Between the two taps of a double tap, well inside any double-tap interval.
constexpr double kDoubleTapGapSeconds = 0.1;
// 2024-01-01 00:00:00 UTC: works get believable names.
constexpr std::chrono::seconds kStartWallTime{1704067200};

std::shared_ptr<UIViewController> frontOf(std::shared_ptr<UIViewController> controller) {
    while (controller) {
        if (auto presented = controller->presentedViewController()) {
            controller = presented;
        } else if (auto navigation = std::dynamic_pointer_cast<UINavigationController>(controller)) {
            auto top = navigation->topViewController();
            if (!top) return controller;
            controller = top;
        } else {
            return controller;
        }
    }
    return nullptr;
}

} // namespace

// What the TestApps alive at one time share, because the process has only one of each: the
// clock, the main queue and whether animations run. The first TestApp sets them up; the last
// one to go drops the work still queued (its deadlines are on a clock about to go) and puts the
// system clock back.
class TestApp::SharedProcess {
public:
    static std::shared_ptr<SharedProcess> join(const TestAppOptions& options) {
        static std::weak_ptr<SharedProcess> alive;
        if (auto process = alive.lock()) return process;
        auto process = std::make_shared<SharedProcess>(options);
        alive = process;
        return process;
    }

    explicit SharedProcess(const TestAppOptions& options) {
        if (options.manualClock) {
            clock_ = std::make_shared<ManualClock>(kStartWallTime);
            DispatchClock::install(clock_);
        }
        UIView::setAnimationsEnabled(!options.instantAnimations);
    }
    ~SharedProcess() {
        DispatchMainLoop::discardPendingForTesting();
        UIView::setAnimationsEnabled(true);
        if (clock_) DispatchClock::install(nullptr);
    }

    const std::shared_ptr<ManualClock>& clock() const { return clock_; }

private:
    std::shared_ptr<ManualClock> clock_;
};

TestApp::TestApp(TestAppOptions options)
    : process_(SharedProcess::join(options)),
      environment_(std::make_unique<TestEnvironment>(AppContainer::Folders{
          .documents = options.documentsPath, .pictures = options.picturesPath, .cache = options.cachePath})),
      clock_(process_->clock()), application_(std::make_shared<UIApplication>(environment_->container())) {
    if (!options.bundlePath.empty()) Bundle::setMainBundlePath(options.bundlePath);
    FontRegistry::useOnlyRegisteredFonts();
    activate();
    application_->service<SystemPrompt>()->answerAutomatically(options.privacyAnswer);
    if (options.captureSource)
        application_->service<CaptureSourceRegistry>()->setOverride(options.captureSource);

    host_ = std::make_unique<HeadlessHost>(application_);
    router_ = std::make_unique<HostInputRouter>(application_);
    host_->setInputHandler([this](const HostInputEvent& event) { router_->deliver(event); });
    HostServices::install(*application_);
    application_->setExternalURLHandler([this](const std::string& url) {
        openedURLs_.push_back(url);
        return true;
    });
    if (auto launched = UIApplicationLauncher::launch(application_, options.delegateClassName); !launched)
        launchError_ = launched.error().localizedDescription;
    runUntilIdle();
}

TestApp::~TestApp() {
    activate();
    DispatchMainLoop::runUntilIdle(std::chrono::seconds(5));
}

void TestApp::activate() {
    UIApplication::setSharedApplication(application_);
}

const std::string& TestApp::homePath() const {
    return environment_->home();
}

bool TestApp::runUntilIdle() {
    activate();
    return host_->runUntilIdle();
}

void TestApp::advance(double seconds) {
    if (!clock_) return;
    activate();
    const auto total = std::chrono::nanoseconds(std::llround(seconds * 1e9));
    const auto frame = std::chrono::nanoseconds(std::llround(kFrameSeconds * 1e9));
    for (auto moved = std::chrono::nanoseconds(0); moved < total; moved += frame) {
        clock_->advance(std::min(frame, total - moved));
        host_->runUntilIdle();
    }
}

std::shared_ptr<UIWindow> TestApp::window() const {
    return application_->keyWindow();
}

std::shared_ptr<UIViewController> TestApp::topViewController() const {
    auto w = window();
    return w ? frontOf(w->rootViewController()) : nullptr;
}

std::shared_ptr<UINavigationController> TestApp::navigationController() const {
    auto w = window();
    return w ? std::dynamic_pointer_cast<UINavigationController>(w->rootViewController()) : nullptr;
}

std::shared_ptr<UIView> TestApp::viewWithAccessibilityIdentifier(const std::string& identifier) const {
    return ViewFinder::find(window(),
                            [&](const UIView& v) { return v.accessibilityIdentifier() == identifier; });
}

std::shared_ptr<UIView> TestApp::outlet(const std::string& name) const {
    auto top = topViewController();
    return top ? ViewFinder::outlet(*top, name) : nullptr;
}

std::shared_ptr<UIControl> TestApp::controlWithAction(const std::string& selector) const {
    auto found = ViewFinder::find(window(), [&](const UIView& v) {
        auto control = dynamic_cast<const UIControl*>(&v);
        if (!control) return false;
        auto selectors = control->selectorsForControlEvents(UIControlEventAllEvents);
        return std::find(selectors.begin(), selectors.end(), selector) != selectors.end();
    });
    return std::dynamic_pointer_cast<UIControl>(found);
}

std::shared_ptr<UIView> TestApp::viewWithText(const std::string& text) const {
    return ViewFinder::find(window(), [&](const UIView& v) { return ViewFinder::textOf(v) == text; });
}

CGPoint TestApp::centerOf(const std::shared_ptr<UIView>& view) const {
    if (!view) return CGPointMake(-1, -1);
    const CGRect b = view->bounds();
    return view->convertPointToView(CGPointMake(CGRectGetMidX(b), CGRectGetMidY(b)), nullptr);
}

void TestApp::deliver(const HostInputEvent& event) {
    activate();
    host_->deliver(event);
}

void TestApp::touch(int phase, CGPoint point, int tapCount) {
    deliver(HostTouch{static_cast<HostTouchPhase>(phase), kMouseTouchId, point, tapCount});
}

void TestApp::tap(const std::shared_ptr<UIView>& view) {
    tap(centerOf(view));
}

void TestApp::tap(CGPoint point) {
    touch(static_cast<int>(HostTouchPhase::Began), point);
    touch(static_cast<int>(HostTouchPhase::Ended), point);
    runUntilIdle();
}

void TestApp::doubleTap(const std::shared_ptr<UIView>& view) {
    doubleTap(centerOf(view));
}

void TestApp::doubleTap(CGPoint point) {
    touch(static_cast<int>(HostTouchPhase::Began), point, 1);
    touch(static_cast<int>(HostTouchPhase::Ended), point, 1);
    advance(kDoubleTapGapSeconds);
    touch(static_cast<int>(HostTouchPhase::Began), point, 2);
    touch(static_cast<int>(HostTouchPhase::Ended), point, 2);
    runUntilIdle();
}

void TestApp::drag(CGPoint from, CGPoint to, int steps) {
    steps = std::max(1, steps);
    touch(static_cast<int>(HostTouchPhase::Began), from);
    for (int i = 1; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        advance(kFrameSeconds);
        touch(static_cast<int>(HostTouchPhase::Moved),
              CGPointMake(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t));
    }
    touch(static_cast<int>(HostTouchPhase::Ended), to);
    runUntilIdle();
}

void TestApp::pinch(const std::shared_ptr<UIView>& view, double scale, int steps) {
    steps = std::max(1, steps);
    // The distance change that the view layer turns into this step's factor.
    const double perStep = (std::pow(scale, 1.0 / steps) - 1) / UIEventDispatcher::kMultigesturePinchGain;
    for (int i = 0; i < steps; ++i)
        deliver(HostMultiGesture{centerOf(view), perStep, 0});
    runUntilIdle();
    advance(2 * UIEventDispatcher::kStepQuietSeconds); // the gesture ends when the touchpad is quiet
}

void TestApp::rotate(const std::shared_ptr<UIView>& view, double radians, int steps) {
    steps = std::max(1, steps);
    for (int i = 0; i < steps; ++i)
        deliver(HostMultiGesture{centerOf(view), 0, radians / steps});
    runUntilIdle();
    advance(2 * UIEventDispatcher::kStepQuietSeconds);
}

void TestApp::wheel(CGPoint point, double dy, bool shift) {
    deliver(HostWheel{point, 0, dy, shift});
    runUntilIdle();
}

void TestApp::moveSlider(const std::shared_ptr<UISlider>& slider, float value) {
    if (!slider) return;
    // Grab the thumb where it stands and drag it to where the value puts it.
    const CGPoint from = slider->thumbCenter();
    const CGRect b = slider->bounds();
    const float span = slider->maximumValue() - slider->minimumValue();
    const double fraction = span > 0 ? std::clamp((value - slider->minimumValue()) / span, 0.0f, 1.0f) : 0.0;
    const double x =
        b.origin.x + UISlider::kThumbDiameter / 2 + fraction * (b.size.width - UISlider::kThumbDiameter);
    drag(slider->convertPointToView(from, nullptr),
         slider->convertPointToView(CGPointMake(x, from.y), nullptr));
}

bool TestApp::tapAlertAction(const std::string& title) {
    auto button = ViewFinder::find(window(), [&](const UIView& v) {
        return dynamic_cast<const UIControl*>(&v) && ViewFinder::textOf(v) == title;
    });
    if (!button) return false;
    tap(button);
    return true;
}

std::optional<std::string> TestApp::alertTitle() const {
    auto alert = std::dynamic_pointer_cast<UIAlertController>(topViewController());
    if (!alert) return std::nullopt;
    return alert->title();
}

std::optional<std::string> TestApp::alertMessage() const {
    auto alert = std::dynamic_pointer_cast<UIAlertController>(topViewController());
    if (!alert) return std::nullopt;
    return alert->message().value_or("");
}

ProgressHUDMode TestApp::hudMode() const {
    return application_->service<ProgressHUDPresenter>()->mode();
}

std::string TestApp::hudText() const {
    return application_->service<ProgressHUDPresenter>()->text();
}

Result<void> TestApp::screenshotPNG(const std::string& path) {
    host_->screen().render();
    return host_->screen().writePNG(path);
}
