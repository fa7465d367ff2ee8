#pragma once

#include "platform/graphics/CGGeometry.h"
#include "platform/ui/storyboard/StoryboardPlace.h"
#include "platform/ui/storyboard/StoryboardValue.h"
#include "platform/ui/storyboard/StoryboardViewType.h"
#include "platform/ui/views/UIColor.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The storyboard file as typed values, checked for shape when read (StoryboardLoader.h
// documents the JSON). Instantiating scenes never looks at JSON again.

struct StoryboardAction {
    std::string event; // "touchUpInside", "valueChanged", ...
    std::string selector;
};

// A key of the view's type with the value the file gave.
struct StoryboardProperty {
    std::shared_ptr<const StoryboardViewKey> key;
    StoryboardValue value;
};

struct StoryboardPrototype;

// One view and its subtree. Keys the file leaves out keep the view class's default.
struct StoryboardView {
    std::shared_ptr<const StoryboardViewType> type;
    StoryboardPlace place;
    std::vector<StoryboardProperty> properties; // in the order the type applies them

    std::string outlet; // empty: none
    std::vector<StoryboardAction> actions;

    // Collection views: the scene's controller as data source or delegate, the prototype cells.
    bool dataSourceIsOwner = false;
    bool delegateIsOwner = false;
    std::vector<StoryboardPrototype> prototypes;

    std::vector<StoryboardView> subviews;

    // Null when the file doesn't give the key.
    const StoryboardValue* property(std::string_view key) const;
    // Sets a key of the view's type, in its place in the order.
    void setProperty(std::string_view key, StoryboardValue value);
};

// A collection-view cell made on demand: its class, size and content view tree.
struct StoryboardPrototype {
    std::string reuseIdentifier;
    std::string className;
    CGSize size{};
    StoryboardView content; // looks of the cell's contentView and its subviews
    StoryboardPlace place;
};

struct StoryboardBarButtonItem {
    std::optional<std::string> title;
    std::optional<std::string> image;
    std::optional<UIColor> tintColor;
    std::optional<bool> enabled;
    std::string selector; // empty: none
    std::string outlet;   // empty: none
    StoryboardPlace place;
};

struct StoryboardNavigationItem {
    std::optional<std::string> title;
    std::optional<StoryboardBarButtonItem> leftBarButtonItem;
    std::optional<StoryboardBarButtonItem> rightBarButtonItem;
};

enum class StoryboardSegueKind { Show, Present };

struct StoryboardSegue {
    std::string identifier;
    std::string destination; // a scene identifier
    StoryboardSegueKind kind = StoryboardSegueKind::Show;
    StoryboardPlace place;
};

struct StoryboardScene {
    std::string identifier;
    std::string className;
    std::optional<std::string> title;
    StoryboardNavigationItem navigationItem;
    StoryboardView view;
    std::vector<StoryboardSegue> segues;
    StoryboardPlace place;

    const StoryboardSegue* segueNamed(const std::string& identifier) const;
};

struct StoryboardInitialController {
    std::string root;                   // a scene identifier
    bool inNavigationController = true; // the root inside a UINavigationController
};

struct StoryboardDocument {
    std::string fileName; // for messages
    std::optional<StoryboardInitialController> initialViewController;
    std::map<std::string, StoryboardScene> scenes;

    const StoryboardScene* sceneNamed(const std::string& identifier) const;
};
