#pragma once

#include "platform/foundation/NSObject.h"
#include "platform/ui/app/UISceneConfiguration.h"
#include "platform/ui/app/UISceneDelegate.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class UIApplication;
class UISceneSession;
class UIWindow;

using UIApplicationLaunchOptions = std::map<std::string, Id>;

// The application's launch and scene callbacks.
class UIApplicationDelegate {
public:
    virtual ~UIApplicationDelegate() = default;

    virtual bool didFinishLaunchingWithOptions(const std::shared_ptr<UIApplication>& /*application*/,
                                               const UIApplicationLaunchOptions& /*options*/) {
        return true;
    }

    // The configuration, by name, for a scene about to connect.
    virtual std::shared_ptr<UISceneConfiguration>
    configurationForConnectingSceneSession(const std::shared_ptr<UIApplication>& /*application*/,
                                           const std::shared_ptr<UISceneSession>& session,
                                           const UISceneConnectionOptions& /*options*/);

    virtual void didDiscardSceneSessions(const std::shared_ptr<UIApplication>& /*application*/,
                                         const std::vector<std::shared_ptr<UISceneSession>>& /*sessions*/) {}

    virtual std::shared_ptr<UIWindow> window() const { return nullptr; }
    virtual void setWindow(std::shared_ptr<UIWindow> /*window*/) {}
};
