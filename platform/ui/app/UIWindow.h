#pragma once

#include "platform/ui/views/UIView.h"

#include <memory>

class UIApplication;
class UIViewController;
class UIWindowScene;

// The root of a view tree that the host can show. A window starts hidden: one that is never
// made visible draws nothing and gets no input.
class UIWindow : public UIView {
public:
    explicit UIWindow(const CGRect& frame);
    // A window the size of the main screen.
    static std::shared_ptr<UIWindow> make();
    static std::shared_ptr<UIWindow> make(const CGRect& frame);

    bool isWindow() const override { return true; }

    std::shared_ptr<UIViewController> rootViewController() const { return rootViewController_; }
    // The controller's view fills the window; a shown window shows it at once.
    void setRootViewController(std::shared_ptr<UIViewController> controller);

    // Shows the window and makes it the one that gets input and that the host draws.
    void makeKeyAndVisible();
    bool isKeyWindow() const;

    std::shared_ptr<UIWindowScene> windowScene() const { return windowScene_.lock(); }
    void setWindowScene(const std::shared_ptr<UIWindowScene>& scene);

    // The application of the window's scene; a window without one belongs to the shared
    // application.
    std::shared_ptr<UIApplication> application() const;
    // The application of the window that shows the view, else the shared application.
    static std::shared_ptr<UIApplication> applicationOf(const UIView& view);

protected:
    // Asks the host that shows this window's application for a redraw.
    void treeNeedsDisplay() override;

private:
    void installRootView();

    std::shared_ptr<UIViewController> rootViewController_;
    std::weak_ptr<UIWindowScene> windowScene_;
};
