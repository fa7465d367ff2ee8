#include "app/ViewController.h"

#include "platform/dispatch/DispatchQueue.h"
#include "platform/foundation/SharedFromThis.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/storyboard/StoryboardRegistration.h"

namespace {

constexpr double kLaunchDelaySeconds = 0.5;

} // namespace

void ViewController::registerWithStoryboard() {
    static const ScreenRegistration<ViewController> registration{"ViewController"};
}

void ViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    auto self = sharedFrom(this);
    DispatchQueue::main()->async([self] { self->goToStart(); });
}

void ViewController::viewWillAppear(bool animated) {
    UIViewController::viewWillAppear(animated);
    setNavigationBarHidden(true);
}

void ViewController::goToStart() {
    auto self = sharedFrom(this);
    // Wall clock: the wait keeps running while the machine sleeps.
    DispatchQueue::main()->asyncAfter(DispatchWallTime::now() + kLaunchDelaySeconds,
                                      [self] { self->openStartScreen(); });
}

void ViewController::openStartScreen() {
    setNavigationBarHidden(false);
    performSegueWithIdentifier("segue_start", nullptr);
}

void ViewController::setNavigationBarHidden(bool hidden) {
    if (auto navigation = navigationController()) navigation->navigationBar()->setHidden(hidden);
}
