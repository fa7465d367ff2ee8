#pragma once

#include "platform/ui/app/UISceneDelegate.h"
#include "platform/ui/app/UIWindow.h"

#include <memory>

// Keeps the window of the application's one scene; the scene's lifecycle changes nothing else.
class SceneDelegate : public UIWindowSceneDelegate {
public:
    std::shared_ptr<UIWindow> window() const override { return window_; }
    void setWindow(std::shared_ptr<UIWindow> window) override { window_ = std::move(window); }

private:
    std::shared_ptr<UIWindow> window_;
};
