#include "platform/ui/storyboard/StoryboardJsonReader.h"

#include "platform/foundation/JsonReader.h"
#include "platform/ui/storyboard/StoryboardJsonLocator.h"
#include "platform/ui/storyboard/StoryboardJsonValues.h"
#include "platform/ui/storyboard/StoryboardRegistry.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

using nlohmann::json;
using namespace storyboard_json;

namespace {

std::vector<StoryboardAction> readActions(const json& node, const StoryboardPlace& place) {
    if (!node.is_array()) failAt(place, "expected an array of actions");
    std::vector<StoryboardAction> actions;
    for (std::size_t i = 0; i < node.size(); ++i) {
        StoryboardPlace itemPlace = place.element(i);
        expectKeys(node[i], itemPlace, {"event", "selector"});
        actions.push_back(
            {readChoice(node[i].value("event", json("touchUpInside")), itemPlace.member("event"),
                        {"touchDown", "touchUpInside", "touchUpOutside", "valueChanged"}),
             requiredString(node[i], "selector", itemPlace)});
    }
    return actions;
}

StoryboardView readView(const json& node, const StoryboardPlace& place, const std::string& defaultType);

StoryboardPrototype readPrototype(const json& node, const StoryboardPlace& place) {
    expectKeys(node, place, {"reuseIdentifier", "class", "size", "view"});
    StoryboardPrototype prototype;
    prototype.place = place;
    prototype.reuseIdentifier = requiredString(node, "reuseIdentifier", place);
    prototype.className =
        node.contains("class") ? requiredString(node, "class", place) : "UICollectionViewCell";
    if (!node.contains("size")) failAt(place, "missing 'size'");
    prototype.size = readSize(node["size"], place.member("size"));
    prototype.content =
        readView(node.contains("view") ? node["view"] : json::object(), place.member("view"), "UIView");
    if (prototype.content.type->name != "UIView")
        failAt(place.member("view"), "a cell's content is a plain UIView");
    prototype.content.setProperty("frame", CGRectMake(0, 0, prototype.size.width, prototype.size.height));
    return prototype;
}

bool isOwner(const json& node, const StoryboardPlace& place) {
    return !readChoice(node, place, {"owner"}).empty();
}

// The connections of a collection view to its scene.
void readCollectionSetUp(const json& node, StoryboardView& view) {
    if (node.contains("dataSource"))
        view.dataSourceIsOwner = isOwner(node["dataSource"], view.place.member("dataSource"));
    if (node.contains("delegate"))
        view.delegateIsOwner = isOwner(node["delegate"], view.place.member("delegate"));
    if (!node.contains("prototypes")) return;
    const json& prototypes = node["prototypes"];
    StoryboardPlace place = view.place.member("prototypes");
    if (!prototypes.is_array()) failAt(place, "expected an array of prototype cells");
    for (std::size_t i = 0; i < prototypes.size(); ++i) {
        StoryboardPrototype prototype = readPrototype(prototypes[i], place.element(i));
        for (const StoryboardPrototype& other : view.prototypes) {
            if (other.reuseIdentifier == prototype.reuseIdentifier)
                failAt(place.element(i),
                       "reuse identifier '" + prototype.reuseIdentifier + "' is used twice");
        }
        view.prototypes.push_back(std::move(prototype));
    }
}

// A readable place for messages: the path, and the outlet or identifier when there is one.
StoryboardPlace describe(const StoryboardPlace& place, const json& node) {
    for (const char* name : {"outlet", "accessibilityIdentifier"}) {
        if (node.contains(name) && node[name].is_string())
            return {place.text + " ('" + node[name].get<std::string>() + "')", place.pointer};
    }
    return place;
}

// The keys a view of this type may have beside those of the type's registration.
bool isStructureKey(const StoryboardViewType& type, const std::string& key) {
    if (key == "type" || key == "outlet" || key == "subviews") return true;
    if (key == "actions") return type.takesActions;
    return type.takesCollectionSetUp && (key == "dataSource" || key == "delegate" || key == "prototypes");
}

void readProperties(const json& node, StoryboardView& view) {
    for (const auto& item : node.items()) {
        if (!isStructureKey(*view.type, item.key()) && !view.type->key(item.key()))
            failAt(view.place.pointingAt(item.key()),
                   "unknown key '" + item.key() + "' for type '" + view.type->name + "'");
    }
    for (const auto& key : view.type->keys) {
        if (node.contains(key->name))
            view.properties.push_back(
                {key, readKeyValue(node[key->name], *key, view.place.member(key->name))});
    }
    for (const StoryboardViewCheck& check : view.type->checks) {
        if (std::string problem = check(view); !problem.empty()) failAt(view.place, problem);
    }
}

StoryboardView readView(const json& node, const StoryboardPlace& path, const std::string& defaultType) {
    expectObject(node, path);
    StoryboardView view;
    view.place = describe(path, node);
    std::string type =
        node.contains("type") ? readString(node["type"], view.place.member("type")) : defaultType;
    if (type.empty()) failAt(view.place, "missing 'type'");
    view.type = StoryboardRegistry::shared().findViewType(type);
    if (!view.type) failAt(view.place.pointingAt("type"), "unknown view type '" + type + "'");
    readProperties(node, view);
    if (node.contains("outlet")) view.outlet = requiredString(node, "outlet", view.place);
    if (view.type->takesActions && node.contains("actions"))
        view.actions = readActions(node["actions"], view.place.member("actions"));
    if (view.type->takesCollectionSetUp) readCollectionSetUp(node, view);
    if (!node.contains("subviews")) return view;
    const json& subviews = node["subviews"];
    StoryboardPlace subviewsPlace = path.member("subviews");
    if (!subviews.is_array()) failAt(subviewsPlace, "expected an array of views");
    for (std::size_t i = 0; i < subviews.size(); ++i) {
        view.subviews.push_back(readView(subviews[i], subviewsPlace.element(i), ""));
        if (!view.subviews.back().property("frame")) failAt(view.subviews.back().place, "missing 'frame'");
    }
    return view;
}

template <class T, class Read>
void readOptional(const json& node, const char* key, const StoryboardPlace& place, std::optional<T>& target,
                  Read read) {
    if (node.contains(key)) target = read(node[key], place.member(key));
}

StoryboardBarButtonItem readBarButtonItem(const json& node, const StoryboardPlace& place) {
    expectKeys(node, place, {"title", "image", "tintColor", "enabled", "selector", "outlet"});
    StoryboardBarButtonItem item;
    item.place = place;
    readOptional(node, "title", place, item.title, readString);
    readOptional(node, "image", place, item.image, readString);
    readOptional(node, "tintColor", place, item.tintColor, readColor);
    readOptional(node, "enabled", place, item.enabled, readBool);
    if (node.contains("selector")) item.selector = requiredString(node, "selector", place);
    if (node.contains("outlet")) item.outlet = requiredString(node, "outlet", place);
    return item;
}

StoryboardNavigationItem readNavigationItem(const json& node, const StoryboardPlace& place) {
    expectKeys(node, place, {"title", "leftBarButtonItem", "rightBarButtonItem"});
    StoryboardNavigationItem item;
    readOptional(node, "title", place, item.title, readString);
    readOptional(node, "leftBarButtonItem", place, item.leftBarButtonItem, readBarButtonItem);
    readOptional(node, "rightBarButtonItem", place, item.rightBarButtonItem, readBarButtonItem);
    return item;
}

std::vector<StoryboardSegue> readSegues(const json& node, const StoryboardPlace& scene) {
    StoryboardPlace place = scene.member("segues");
    if (!node.is_array()) failAt(place, "expected an array of segues");
    std::vector<StoryboardSegue> segues;
    for (std::size_t i = 0; i < node.size(); ++i) {
        StoryboardPlace itemPlace = place.element(i);
        expectKeys(node[i], itemPlace, {"identifier", "destination", "kind"});
        StoryboardSegue segue{requiredString(node[i], "identifier", itemPlace),
                              requiredString(node[i], "destination", itemPlace), StoryboardSegueKind::Show};
        segue.place = {scene.text + ", segue '" + segue.identifier + "'", itemPlace.pointer};
        if (node[i].contains("kind") &&
            readChoice(node[i]["kind"], itemPlace.member("kind"), {"show", "present"}) == "present")
            segue.kind = StoryboardSegueKind::Present;
        for (const StoryboardSegue& other : segues) {
            if (other.identifier == segue.identifier)
                failAt(itemPlace, "segue identifier '" + segue.identifier + "' is used twice");
        }
        segues.push_back(std::move(segue));
    }
    return segues;
}

StoryboardScene readScene(const std::string& identifier, const json& node) {
    StoryboardPlace place{"scene '" + identifier + "'",
                          StoryboardJsonLocator::memberPointer("/scenes", identifier)};
    expectKeys(node, place, {"class", "title", "navigationItem", "view", "segues"});
    StoryboardScene scene;
    scene.identifier = identifier;
    scene.place = place;
    scene.className = node.contains("class") ? requiredString(node, "class", place) : "UIViewController";
    readOptional(node, "title", place, scene.title, readString);
    if (node.contains("navigationItem"))
        scene.navigationItem = readNavigationItem(node["navigationItem"], place.member("navigationItem"));
    StoryboardPlace viewPlace{place.text + ", view",
                              StoryboardJsonLocator::memberPointer(place.pointer, "view")};
    scene.view = readView(node.contains("view") ? node["view"] : json::object(), viewPlace, "UIView");
    if (!scene.view.property("frame")) scene.view.setProperty("frame", CGRectMake(0, 0, 390, 844));
    if (node.contains("segues")) scene.segues = readSegues(node["segues"], place);
    return scene;
}

StoryboardInitialController readInitial(const json& node) {
    const StoryboardPlace place{"initialViewController", "/initialViewController"};
    expectKeys(node, place, {"root", "navigationController"});
    StoryboardInitialController initial;
    initial.root = requiredString(node, "root", place);
    if (node.contains("navigationController"))
        initial.inNavigationController =
            readBool(node["navigationController"], place.member("navigationController"));
    return initial;
}

StoryboardDocument readDocument(const json& root, const std::string& fileName) {
    const StoryboardPlace top{"top level", ""};
    expectKeys(root, top, {"initialViewController", "scenes"});
    StoryboardDocument document;
    document.fileName = fileName;
    if (root.contains("initialViewController"))
        document.initialViewController = readInitial(root["initialViewController"]);
    if (!root.contains("scenes")) failAt(top, "missing 'scenes'");
    const json& scenes = root["scenes"];
    expectObject(scenes, {"scenes", "/scenes"});
    for (const auto& item : scenes.items())
        document.scenes.emplace(item.key(), readScene(item.key(), item.value()));
    return document;
}

} // namespace

Result<StoryboardDocument> StoryboardJsonReader::read(std::string_view text, const std::string& fileName) {
    const auto root = parseJson(text, fileName);
    if (!root) return root.error();
    try {
        return readDocument(*root, fileName);
    } catch (const StoryboardProblem& problem) {
        return NSError{problem.describe(fileName, text)};
    }
}
