#include "platform/ui/storyboard/StoryboardRegistry.h"

#include "platform/ui/collection/UICollectionViewCell.h"
#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/storyboard/PlatformStoryboardTypes.h"
#include "platform/ui/storyboard/StoryboardRegistration.h"

#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>

StoryboardRegistry& StoryboardRegistry::shared() {
    static StoryboardRegistry registry;
    return registry;
}

StoryboardRegistry::StoryboardRegistry() {
    StoryboardClass controller;
    controller.make = [] { return std::make_shared<UIViewController>(); };
    classes_.emplace("UIViewController", std::move(controller));

    StoryboardClass cell;
    cell.kind = StoryboardClassKind::CollectionViewCell;
    cell.make = [] { return std::make_shared<UICollectionViewCell>(); };
    classes_.emplace("UICollectionViewCell", std::move(cell));

    registerPlatformStoryboardTypes(*this);
}

void StoryboardRegistry::add(const std::string& name, StoryboardClass registeredClass) {
    if (!classes_.emplace(name, std::move(registeredClass)).second) {
        std::fprintf(stderr, "Storyboard: class '%s' is registered twice\n", name.c_str());
        std::abort();
    }
}

const StoryboardClass* StoryboardRegistry::find(const std::string& name) const {
    auto found = classes_.find(name);
    return found == classes_.end() ? nullptr : &found->second;
}

void StoryboardRegistry::addViewType(StoryboardViewType type) {
    if (type.base) {
        auto base = viewTypesByClass_.find(*type.base);
        if (base == viewTypesByClass_.end()) {
            std::fprintf(stderr, "Storyboard: view type '%s' is registered before its base class %s\n",
                         type.name.c_str(), storyboardTypeName(*type.base).c_str());
            std::abort();
        }
        type = type.inheriting(*base->second);
    }
    auto shared = std::make_shared<const StoryboardViewType>(std::move(type));
    if (!viewTypes_.emplace(shared->name, shared).second ||
        !viewTypesByClass_.emplace(shared->cppType, shared).second) {
        std::fprintf(stderr, "Storyboard: view type '%s' is registered twice\n", shared->name.c_str());
        std::abort();
    }
}

std::shared_ptr<const StoryboardViewType> StoryboardRegistry::findViewType(const std::string& name) const {
    auto found = viewTypes_.find(name);
    return found == viewTypes_.end() ? nullptr : found->second;
}

std::string storyboardTypeName(std::type_index type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    return name;
}
