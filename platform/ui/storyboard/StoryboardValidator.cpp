#include "platform/ui/storyboard/StoryboardValidator.h"

#include "platform/ui/controls/UIBarButtonItem.h"
#include "platform/ui/storyboard/StoryboardViewBuilder.h"
#include "platform/ui/views/UIView.h"

#include <set>

namespace {

struct Problem {
    std::string place;
    std::string message;
};

[[noreturn]] void fail(const std::string& place, std::string message) {
    throw Problem{place, std::move(message)};
}

// The names of one owner (a scene's controller or a prototype's cell) as the checks see them.
struct Owner {
    std::string className;
    const StoryboardClass& registered;
    std::set<std::string> connectedOutlets;
};

const StoryboardClass& classOfKind(const StoryboardRegistry& registry, const std::string& name,
                                   StoryboardClassKind kind, const std::string& place) {
    const StoryboardClass* found = registry.find(name);
    bool controller = kind == StoryboardClassKind::ViewController;
    if (!found)
        fail(place, std::string("unknown ") + (controller ? "view controller" : "cell") + " class '" + name +
                        "' (no class of that name is registered)");
    if (found->kind != kind)
        fail(place, "class '" + name + "' is " +
                        (controller ? "a cell class, not a view controller"
                                    : "a view controller, not a cell class"));
    return *found;
}

void checkOutlet(Owner& owner, const std::string& outlet, const NSObject& sample,
                 const std::string& sampleType, const std::string& place) {
    if (outlet.empty()) return;
    auto found = owner.registered.outlets.find(outlet);
    if (found == owner.registered.outlets.end())
        fail(place, "class '" + owner.className + "' has no outlet '" + outlet + "'");
    if (!found->second.accepts(sample))
        fail(place, "outlet '" + outlet + "' of class '" + owner.className + "' takes a " +
                        found->second.typeName + ", not a " + sampleType);
    if (!owner.connectedOutlets.insert(outlet).second)
        fail(place, "outlet '" + outlet + "' is connected twice");
}

void checkSelector(const Owner& owner, const std::string& selector, const std::string& place) {
    if (!selector.empty() && !owner.registered.actions.count(selector))
        fail(place, "class '" + owner.className + "' has no action '" + selector + "'");
}

void checkView(const StoryboardView& view, Owner& owner, const StoryboardRegistry& registry);

void checkCollection(const StoryboardView& view, const Owner& owner, const StoryboardRegistry& registry) {
    if (view.dataSourceIsOwner && !owner.registered.isCollectionViewDataSource)
        fail(view.path, "class '" + owner.className + "' is not a UICollectionViewDataSource");
    if (view.delegateIsOwner && !owner.registered.isCollectionViewDelegate)
        fail(view.path, "class '" + owner.className + "' is not a UICollectionViewDelegate");
    for (const StoryboardPrototype& prototype : view.prototypes) {
        std::string place = view.path + ", prototype '" + prototype.reuseIdentifier + "'";
        Owner cell{prototype.className,
                   classOfKind(registry, prototype.className, StoryboardClassKind::CollectionViewCell, place),
                   {}};
        checkView(prototype.content, cell, registry);
    }
}

void checkView(const StoryboardView& view, Owner& owner, const StoryboardRegistry& registry) {
    auto sample = StoryboardViewBuilder::makeView(view.type);
    checkOutlet(owner, view.outlet, *sample, view.type, view.path);
    for (const StoryboardAction& action : view.actions)
        checkSelector(owner, action.selector, view.path);
    if (view.type == "UICollectionView") checkCollection(view, owner, registry);
    for (const StoryboardView& child : view.subviews)
        checkView(child, owner, registry);
}

void checkBarItem(const std::optional<StoryboardBarButtonItem>& item, Owner& owner,
                  const std::string& place) {
    if (!item) return;
    checkSelector(owner, item->selector, place);
    UIBarButtonItem sample;
    checkOutlet(owner, item->outlet, sample, "UIBarButtonItem", place);
}

void checkScene(const StoryboardDocument& document, const StoryboardScene& scene,
                const StoryboardRegistry& registry) {
    std::string place = "scene '" + scene.identifier + "'";
    Owner owner{scene.className,
                classOfKind(registry, scene.className, StoryboardClassKind::ViewController, place),
                {}};
    checkBarItem(scene.navigationItem.leftBarButtonItem, owner, place + ".navigationItem.leftBarButtonItem");
    checkBarItem(scene.navigationItem.rightBarButtonItem, owner,
                 place + ".navigationItem.rightBarButtonItem");
    checkView(scene.view, owner, registry);
    for (const StoryboardSegue& segue : scene.segues) {
        if (!document.sceneNamed(segue.destination))
            fail(place + ", segue '" + segue.identifier + "'",
                 "destination '" + segue.destination + "' is not a scene");
    }
}

} // namespace

std::string StoryboardValidator::validate(const StoryboardDocument& document,
                                          const StoryboardRegistry& registry) {
    try {
        if (document.initialViewController && !document.sceneNamed(document.initialViewController->root))
            fail("initialViewController",
                 "root '" + document.initialViewController->root + "' is not a scene");
        for (const auto& [identifier, scene] : document.scenes)
            checkScene(document, scene, registry);
    } catch (const Problem& problem) {
        return document.fileName + ": " + problem.place + ": " + problem.message;
    }
    return "";
}
