#pragma once

#include "platform/foundation/AppContainer.h"
#include "platform/foundation/NSObject.h"
#include "platform/foundation/NSURL.h"
#include "platform/foundation/SharedFromThis.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

class UIApplicationDelegate;
class UIScene;
class UIWindow;

// The address that opens the platform's settings sheet for this application.
inline constexpr const char* UIApplicationOpenSettingsURLString = "app-settings:";

using UIApplicationOpenURLOptions = std::map<std::string, Id>;

// One running application: its delegate, its scenes, the key window, link opening, its
// container (folders and defaults), and the per-application state of the platform layers
// above (service<T>). The host owns it; code that has a view reaches it through the view's
// window, the platform's static entry points through sharedApplication(). Main thread only,
// except where noted.
class UIApplication : public NSObject {
public:
    explicit UIApplication(std::shared_ptr<AppContainer> container = AppContainer::fromEnvironment());

    // The application this process runs: the one its host made shared (held weakly), or null.
    // Any thread.
    static std::shared_ptr<UIApplication> sharedApplication();
    // Makes the application the process's shared one, and its container the current one.
    static void setSharedApplication(const std::shared_ptr<UIApplication>& application);

    const std::shared_ptr<AppContainer>& container() const { return container_; }

    std::shared_ptr<UIApplicationDelegate> delegate() const { return delegate_; }
    void setDelegate(std::shared_ptr<UIApplicationDelegate> delegate) { delegate_ = std::move(delegate); }

    const std::vector<std::shared_ptr<UIScene>>& connectedScenes() const { return scenes_; }
    // The scene belongs to this application from now on.
    void addConnectedScene(std::shared_ptr<UIScene> scene);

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
    // Installed by the host that shows this application: its windows ask it to redraw.
    void setRedrawRequestHandler(std::function<void()> handler) { redrawHandler_ = std::move(handler); }
    void requestRedraw() const;

    // The state of a platform layer above this one that belongs to this application (the
    // progress overlay, the permission prompt, the camera choice): made on first use (given
    // the application when T takes a std::weak_ptr<UIApplication>) and dropped with it, so a
    // new application starts afresh. Any thread.
    template <class T> std::shared_ptr<T> service();

private:
    std::shared_ptr<AppContainer> container_;
    std::shared_ptr<UIApplicationDelegate> delegate_;
    std::vector<std::shared_ptr<UIScene>> scenes_;
    std::weak_ptr<UIWindow> keyWindow_;
    ExternalURLHandler externalURLHandler_;
    std::function<void()> settingsHandler_;
    std::function<void()> redrawHandler_;
    std::mutex servicesMutex_;
    std::map<std::type_index, std::shared_ptr<void>> services_;
};

template <class T> std::shared_ptr<T> UIApplication::service() {
    std::lock_guard lock(servicesMutex_);
    auto& slot = services_[std::type_index(typeid(T))];
    if (!slot) {
        if constexpr (std::is_constructible_v<T, std::weak_ptr<UIApplication>>)
            slot = std::make_shared<T>(std::weak_ptr<UIApplication>(sharedFrom(this)));
        else
            slot = std::make_shared<T>();
    }
    return std::static_pointer_cast<T>(slot);
}
