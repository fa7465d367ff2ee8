#pragma once

#include "platform/ui/app/UIApplicationDelegate.h"
#include "platform/ui/app/UIWindow.h"

#include <memory>

// The launch set-up every screen relies on: the navigation bar's look, the works folders on
// the first run, the progress overlay's defaults and the advertising SDK.
class AppDelegate : public UIApplicationDelegate {
public:
    bool didFinishLaunchingWithOptions(const std::shared_ptr<UIApplication>& application,
                                       const UIApplicationLaunchOptions& options) override;
    std::shared_ptr<UISceneConfiguration>
    configurationForConnectingSceneSession(const std::shared_ptr<UIApplication>& application,
                                           const std::shared_ptr<UISceneSession>& session,
                                           const UISceneConnectionOptions& options) override;
    void didDiscardSceneSessions(const std::shared_ptr<UIApplication>& application,
                                 const std::vector<std::shared_ptr<UISceneSession>>& sessions) override;

    // Never shown: what the user sees is the scene's window.
    std::shared_ptr<UIWindow> window() const override { return window_; }
    void setWindow(std::shared_ptr<UIWindow> window) override { window_ = std::move(window); }

private:
    static void applyNavigationBarAppearance();
    static void createFoldersOnFirstRun();
    static void applyProgressHUDDefaults();

    std::shared_ptr<UIWindow> window_;
};
