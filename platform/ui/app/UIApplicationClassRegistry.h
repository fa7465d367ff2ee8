#pragma once

#include "platform/ui/app/UIApplicationDelegate.h"
#include "platform/ui/app/UISceneDelegate.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

// Application and scene delegate classes by name, as the entry point and the application
// manifest name them. The application registers its classes before UIApplicationMain.
class UIApplicationClassRegistry {
public:
    using DelegateFactory = std::function<std::shared_ptr<UIApplicationDelegate>()>;
    using SceneDelegateFactory = std::function<std::shared_ptr<UISceneDelegate>()>;

    static UIApplicationClassRegistry& shared();

    void registerApplicationDelegate(const std::string& name, DelegateFactory factory);
    void registerSceneDelegate(const std::string& name, SceneDelegateFactory factory);

    template <class T> void registerApplicationDelegate(const std::string& name) {
        registerApplicationDelegate(name, [] { return std::make_shared<T>(); });
    }
    template <class T> void registerSceneDelegate(const std::string& name) {
        registerSceneDelegate(name, [] { return std::make_shared<T>(); });
    }

    // nullptr for a name nobody registered.
    std::shared_ptr<UIApplicationDelegate> makeApplicationDelegate(const std::string& name) const;
    std::shared_ptr<UISceneDelegate> makeSceneDelegate(const std::string& name) const;

private:
    std::map<std::string, DelegateFactory> delegates_;
    std::map<std::string, SceneDelegateFactory> sceneDelegates_;
};
