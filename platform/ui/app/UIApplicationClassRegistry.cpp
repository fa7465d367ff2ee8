#include "platform/ui/app/UIApplicationClassRegistry.h"

UIApplicationClassRegistry& UIApplicationClassRegistry::shared() {
    static UIApplicationClassRegistry registry;
    return registry;
}

void UIApplicationClassRegistry::registerApplicationDelegate(const std::string& name,
                                                             DelegateFactory factory) {
    delegates_[name] = std::move(factory);
}

void UIApplicationClassRegistry::registerSceneDelegate(const std::string& name,
                                                       SceneDelegateFactory factory) {
    sceneDelegates_[name] = std::move(factory);
}

std::shared_ptr<UIApplicationDelegate>
UIApplicationClassRegistry::makeApplicationDelegate(const std::string& name) const {
    auto found = delegates_.find(name);
    return found == delegates_.end() ? nullptr : found->second();
}

std::shared_ptr<UISceneDelegate>
UIApplicationClassRegistry::makeSceneDelegate(const std::string& name) const {
    auto found = sceneDelegates_.find(name);
    return found == sceneDelegates_.end() ? nullptr : found->second();
}
