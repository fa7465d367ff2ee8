#include "platform/ui/storyboard/StoryboardRegistry.h"

#include "platform/ui/collection/UICollectionViewCell.h"
#include "platform/ui/controllers/UIViewController.h"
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

std::string storyboardTypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    return name;
}
