#include "platform/ui/storyboard/StoryboardValidator.h"

#include "platform/ui/controls/UIBarButtonItem.h"
#include "platform/ui/storyboard/StoryboardPlace.h"
#include "platform/ui/views/UIView.h"

#include <set>

namespace {

// The names of one owner (a scene's controller or a prototype's cell) as the checks see them.
struct Owner {
    std::string className;
    const StoryboardClass& registered;
    std::set<std::string> connectedOutlets;
};

const StoryboardClass& classOfKind(const StoryboardRegistry& registry, const std::string& name,
                                   StoryboardClassKind kind, const StoryboardPlace& place) {
    const StoryboardClass* found = registry.find(name);
    bool controller = kind == StoryboardClassKind::ViewController;
    if (!found)
        failAt(place, std::string("unknown ") + (controller ? "view controller" : "cell") + " class '" +
                          name + "' (no class of that name is registered)");
    if (found->kind != kind)
        failAt(place, "class '" + name + "' is " +
                          (controller ? "a cell class, not a view controller"
                                      : "a view controller, not a cell class"));
    return *found;
}

void checkOutlet(Owner& owner, const std::string& outlet, const NSObject& sample,
                 const std::string& sampleType, const StoryboardPlace& place) {
    if (outlet.empty()) return;
    auto found = owner.registered.outlets.find(outlet);
    if (found == owner.registered.outlets.end())
        failAt(place, "class '" + owner.className + "' has no outlet '" + outlet + "'");
    if (!found->second.accepts(sample))
        failAt(place, "outlet '" + outlet + "' of class '" + owner.className + "' takes a " +
                          found->second.typeName + ", not a " + sampleType);
    if (!owner.connectedOutlets.insert(outlet).second)
        failAt(place, "outlet '" + outlet + "' is connected twice");
}

void checkSelector(const Owner& owner, const std::string& selector, const StoryboardPlace& place) {
    if (!selector.empty() && !owner.registered.actions.count(selector))
        failAt(place, "class '" + owner.className + "' has no action '" + selector + "'");
}

void checkView(const StoryboardView& view, Owner& owner, const StoryboardRegistry& registry);

void checkCollection(const StoryboardView& view, const Owner& owner, const StoryboardRegistry& registry) {
    if (view.dataSourceIsOwner && !owner.registered.isCollectionViewDataSource)
        failAt(view.place.pointingAt("dataSource"),
               "class '" + owner.className + "' is not a UICollectionViewDataSource");
    if (view.delegateIsOwner && !owner.registered.isCollectionViewDelegate)
        failAt(view.place.pointingAt("delegate"),
               "class '" + owner.className + "' is not a UICollectionViewDelegate");
    for (const StoryboardPrototype& prototype : view.prototypes) {
        StoryboardPlace place{view.place.text + ", prototype '" + prototype.reuseIdentifier + "'",
                              prototype.place.pointer};
        Owner cell{prototype.className,
                   classOfKind(registry, prototype.className, StoryboardClassKind::CollectionViewCell,
                               place.pointingAt("class")),
                   {}};
        checkView(prototype.content, cell, registry);
    }
}

void checkView(const StoryboardView& view, Owner& owner, const StoryboardRegistry& registry) {
    auto sample = view.type->make();
    checkOutlet(owner, view.outlet, *sample, view.type->name, view.place.pointingAt("outlet"));
    StoryboardPlace actions = view.place.pointingAt("actions");
    for (std::size_t i = 0; i < view.actions.size(); ++i)
        checkSelector(owner, view.actions[i].selector, {view.place.text, actions.element(i).pointer});
    if (view.type->takesCollectionSetUp) checkCollection(view, owner, registry);
    for (const StoryboardView& child : view.subviews)
        checkView(child, owner, registry);
}

void checkBarItem(const std::optional<StoryboardBarButtonItem>& item, Owner& owner) {
    if (!item) return;
    checkSelector(owner, item->selector, item->place.pointingAt("selector"));
    UIBarButtonItem sample;
    checkOutlet(owner, item->outlet, sample, "UIBarButtonItem", item->place.pointingAt("outlet"));
}

void checkScene(const StoryboardDocument& document, const StoryboardScene& scene,
                const StoryboardRegistry& registry) {
    Owner owner{scene.className,
                classOfKind(registry, scene.className, StoryboardClassKind::ViewController,
                            scene.place.pointingAt("class")),
                {}};
    checkBarItem(scene.navigationItem.leftBarButtonItem, owner);
    checkBarItem(scene.navigationItem.rightBarButtonItem, owner);
    checkView(scene.view, owner, registry);
    for (const StoryboardSegue& segue : scene.segues) {
        if (!document.sceneNamed(segue.destination))
            failAt(segue.place.pointingAt("destination"),
                   "destination '" + segue.destination + "' is not a scene");
    }
}

} // namespace

Result<void> StoryboardValidator::validate(const StoryboardDocument& document, std::string_view text,
                                           const StoryboardRegistry& registry) {
    try {
        if (document.initialViewController && !document.sceneNamed(document.initialViewController->root))
            failAt({"initialViewController", "/initialViewController/root"},
                   "root '" + document.initialViewController->root + "' is not a scene");
        for (const auto& [identifier, scene] : document.scenes)
            checkScene(document, scene, registry);
    } catch (const StoryboardProblem& problem) {
        return NSError{problem.describe(document.fileName, text)};
    }
    return {};
}
