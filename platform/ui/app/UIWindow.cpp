#include "platform/ui/app/UIWindow.h"

#include "platform/foundation/SharedFromThis.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/app/UIWindowScene.h"
#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/views/UIScreen.h"

UIWindow::UIWindow(const CGRect& frame) : UIView(frame) {
    setHidden(true);
}

std::shared_ptr<UIWindow> UIWindow::make() {
    return make(UIScreen::mainScreen()->bounds());
}

std::shared_ptr<UIWindow> UIWindow::make(const CGRect& frame) {
    return std::make_shared<UIWindow>(frame);
}

void UIWindow::setRootViewController(std::shared_ptr<UIViewController> controller) {
    if (controller == rootViewController_) return;
    if (rootViewController_ && rootViewController_->isViewLoaded()) {
        rootViewController_->beginAppearanceTransition(false, false);
        rootViewController_->view()->removeFromSuperview();
        rootViewController_->endAppearanceTransition();
    }
    rootViewController_ = std::move(controller);
    // A hidden window loads nothing yet; showing it installs the root.
    if (!isHidden()) installRootView();
}

void UIWindow::makeKeyAndVisible() {
    setHidden(false);
    if (auto app = application()) app->setKeyWindow(sharedFrom(this));
    installRootView();
}

bool UIWindow::isKeyWindow() const {
    auto app = application();
    return app && app->keyWindow().get() == this;
}

std::shared_ptr<UIApplication> UIWindow::application() const {
    if (auto scene = windowScene())
        if (auto app = scene->application()) return app;
    return UIApplication::sharedApplication();
}

std::shared_ptr<UIApplication> UIWindow::applicationOf(const UIView& view) {
    auto window = std::dynamic_pointer_cast<UIWindow>(view.window());
    return window ? window->application() : UIApplication::sharedApplication();
}

void UIWindow::treeNeedsDisplay() {
    if (auto app = application()) app->requestRedraw();
}

void UIWindow::setWindowScene(const std::shared_ptr<UIWindowScene>& scene) {
    windowScene_ = scene;
    if (scene) scene->addWindow(sharedFrom(this));
}

void UIWindow::installRootView() {
    if (!rootViewController_) return;
    if (rootViewController_->isViewLoaded() && rootViewController_->view()->superview().get() == this) return;
    rootViewController_->installAsRootOf(sharedFrom(this));
}
