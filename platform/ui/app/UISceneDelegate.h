#pragma once

#include <memory>

class UIScene;
class UISceneSession;
class UIWindow;

// Options handed over when a scene connects; the application reads none.
struct UISceneConnectionOptions {};

// Scene lifecycle callbacks; each does nothing unless overridden.
class UISceneDelegate {
public:
    virtual ~UISceneDelegate() = default;

    virtual void willConnectToSession(const std::shared_ptr<UIScene>& /*scene*/,
                                      const std::shared_ptr<UISceneSession>& /*session*/,
                                      const UISceneConnectionOptions& /*options*/) {}
    virtual void sceneDidDisconnect(const std::shared_ptr<UIScene>& /*scene*/) {}
    virtual void sceneDidBecomeActive(const std::shared_ptr<UIScene>& /*scene*/) {}
    virtual void sceneWillResignActive(const std::shared_ptr<UIScene>& /*scene*/) {}
    virtual void sceneWillEnterForeground(const std::shared_ptr<UIScene>& /*scene*/) {}
    virtual void sceneDidEnterBackground(const std::shared_ptr<UIScene>& /*scene*/) {}
};

// A scene delegate that keeps the scene's window; the platform sets it when it builds the window.
class UIWindowSceneDelegate : public UISceneDelegate {
public:
    virtual std::shared_ptr<UIWindow> window() const = 0;
    virtual void setWindow(std::shared_ptr<UIWindow> window) = 0;
};
