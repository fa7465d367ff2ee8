#include "platform/ui/app/UIApplicationLauncher.h"

#include "platform/foundation/Bundle.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/app/UIApplicationClassRegistry.h"
#include "platform/ui/app/UIApplicationDelegate.h"
#include "platform/ui/app/UIApplicationManifest.h"
#include "platform/ui/app/UIWindow.h"
#include "platform/ui/app/UIWindowScene.h"
#include "platform/ui/storyboard/UIStoryboard.h"
#include "platform/ui/views/FontRegistry.h"

#include <cerrno>
#include <filesystem>

namespace {

void registerFonts(const UIApplicationManifest& manifest) {
    const std::filesystem::path bundle = Bundle::mainBundle().bundlePath();
    for (const auto& font : manifest.fonts())
        FontRegistry::registerFontFile((bundle / font).string());
}

struct SceneParts {
    std::shared_ptr<UIWindowScene> scene;
    std::shared_ptr<UIWindowSceneDelegate> delegate;
    std::shared_ptr<UIWindow> window;
};

Result<void> connectScene(const std::shared_ptr<UIApplication>& application,
                          const UIApplicationManifest& manifest, SceneParts& parts) {
    auto session = std::make_shared<UISceneSession>(UIWindowSceneSessionRoleApplication);
    auto configuration =
        application->delegate()->configurationForConnectingSceneSession(application, session, {});
    if (!configuration) return NSError{"the application delegate gave no scene configuration"};
    auto entry = manifest.sceneConfiguration(configuration->name());
    if (!entry) return NSError{"Info.json: no scene configuration named \"" + configuration->name() + "\""};
    configuration->setDelegateClassName(entry->delegateClass);
    configuration->setStoryboardName(entry->storyboard);
    session->setConfiguration(configuration);

    auto delegate = UIApplicationClassRegistry::shared().makeSceneDelegate(entry->delegateClass);
    parts.delegate = std::dynamic_pointer_cast<UIWindowSceneDelegate>(delegate);
    if (!parts.delegate)
        return NSError{"no window scene delegate class registered as \"" + entry->delegateClass + "\""};

    auto path = Bundle::mainBundle().pathForResource(entry->storyboard + ".storyboard", "json");
    if (!path) return NSError{"storyboard \"" + entry->storyboard + "\" is missing from the bundle", ENOENT};
    auto storyboard = UIStoryboard::loadFile(*path);
    if (!storyboard) return storyboard.error();
    auto root = (*storyboard)->instantiateInitialViewController();
    if (!root) return NSError{"storyboard \"" + entry->storyboard + "\" has no initial view controller"};

    parts.scene = std::make_shared<UIWindowScene>(session);
    parts.scene->setDelegate(parts.delegate);
    session->setScene(parts.scene);
    parts.window = UIWindow::make();
    parts.window->setWindowScene(parts.scene);
    parts.window->setRootViewController(root);
    parts.delegate->setWindow(parts.window);
    application->addConnectedScene(parts.scene);
    return {};
}

} // namespace

Result<void> UIApplicationLauncher::launch(const std::shared_ptr<UIApplication>& application,
                                           const std::string& delegateClassName) {
    auto loaded = UIApplicationManifest::loadFromMainBundle();
    if (!loaded) return loaded.error();
    registerFonts(*loaded);

    auto delegate = UIApplicationClassRegistry::shared().makeApplicationDelegate(delegateClassName);
    if (!delegate)
        return NSError{"no application delegate class registered as \"" + delegateClassName + "\""};
    application->setDelegate(delegate);
    delegate->didFinishLaunchingWithOptions(application, {});

    SceneParts parts;
    if (auto connected = connectScene(application, *loaded, parts); !connected) return connected;
    parts.delegate->willConnectToSession(parts.scene, parts.scene->session(), {});
    parts.window->makeKeyAndVisible();
    parts.scene->setActivationState(UISceneActivationState::ForegroundInactive);
    parts.delegate->sceneWillEnterForeground(parts.scene);
    parts.scene->setActivationState(UISceneActivationState::ForegroundActive);
    parts.delegate->sceneDidBecomeActive(parts.scene);
    return {};
}
