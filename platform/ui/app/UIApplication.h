#pragma once

#include "platform/foundation/NSObject.h"
#include "platform/foundation/NSURL.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class UIApplicationDelegate;
class UIScene;
class UIWindow;

// The address that opens the platform's settings sheet for this application.
inline constexpr const char* UIApplicationOpenSettingsURLString = "app-settings:";

using UIApplicationOpenURLOptions = std::map<std::string, Id>;

// The running application: its delegate, its scenes, the key window and link opening.
// Main thread only.
class UIApplication : public NSObject {
public:
    static std::shared_ptr<UIApplication> sharedApplication();

    std::shared_ptr<UIApplicationDelegate> delegate() const { return delegate_; }
    void setDelegate(std::shared_ptr<UIApplicationDelegate> delegate) { delegate_ = std::move(delegate); }

    const std::vector<std::shared_ptr<UIScene>>& connectedScenes() const { return scenes_; }
    void addConnectedScene(std::shared_ptr<UIScene> scene) { scenes_.push_back(std::move(scene)); }

    // The window that receives input and that the host shows.
    std::shared_ptr<UIWindow> keyWindow() const { return keyWindow_.lock(); }
    void setKeyWindow(const std::shared_ptr<UIWindow>& window) { keyWindow_ = window; }

    // The settings address opens the settings sheet; web and mail links go to the desktop.
    // The completion, if any, gets whether the link was taken, later on the main queue.
    void openURL(const NSURL& url, const UIApplicationOpenURLOptions& options = {},
                 std::function<void(bool success)> completion = nullptr);

    // Installed by the host: what opening means on this desktop. Tests install recorders.
    using ExternalURLHandler = std::function<bool(const std::string& url)>;
    void setExternalURLHandler(ExternalURLHandler handler) { externalURLHandler_ = std::move(handler); }
    void setSettingsHandler(std::function<void()> handler) { settingsHandler_ = std::move(handler); }

    // Forgets delegate, scenes and windows so that tests can launch again.
    void resetForTesting();

private:
    std::shared_ptr<UIApplicationDelegate> delegate_;
    std::vector<std::shared_ptr<UIScene>> scenes_;
    std::weak_ptr<UIWindow> keyWindow_;
    ExternalURLHandler externalURLHandler_;
    std::function<void()> settingsHandler_;
};
