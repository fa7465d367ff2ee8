#pragma once

#include "platform/graphics/CGGeometry.h"
#include "platform/ui/views/UIColor.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

// The storyboard file as typed values, checked for shape when read (StoryboardLoader.h
// documents the JSON). Instantiating scenes never looks at JSON again.

struct StoryboardFont {
    std::string name; // empty: the system font
    CGFloat size = 17;
    bool bold = false; // system font only
};

struct StoryboardAction {
    std::string event; // "touchUpInside", "valueChanged", ...
    std::string selector;
};

struct StoryboardEdgeInsets {
    CGFloat top = 0, left = 0, bottom = 0, right = 0;
};

struct StoryboardPrototype;

// One view and its subtree. Optional looks leave the view class's default in place.
struct StoryboardView {
    std::string type; // "UIView", "UILabel", ...
    std::string path; // where it stands in the file, for messages: "view.subviews[2]"
    CGRect frame{};
    bool hasFrame = false;
    unsigned autoresizingMask = 0; // UIViewAutoresizing bits

    std::optional<UIColor> backgroundColor;
    std::optional<CGFloat> cornerRadius;
    std::optional<bool> clipsToBounds;
    std::optional<bool> hidden;
    std::optional<CGFloat> alpha;
    std::optional<std::string> accessibilityIdentifier;
    std::optional<int> tag;
    std::optional<bool> userInteractionEnabled;

    // Text and controls.
    std::optional<std::string> text;
    std::optional<std::string> title;
    std::optional<StoryboardFont> font;
    std::optional<UIColor> textColor;
    std::optional<UIColor> titleColor;
    std::optional<UIColor> tintColor;
    std::optional<std::string> alignment; // "left", "center", "right"
    std::optional<int> numberOfLines;
    std::optional<std::string> image; // bundle resource name
    std::optional<std::string> contentMode;
    std::optional<bool> enabled;
    std::optional<float> minimumValue;
    std::optional<float> maximumValue;
    std::optional<float> value;

    // Collection views.
    std::optional<std::string> scrollDirection; // "vertical", "horizontal"
    std::optional<CGSize> itemSize;
    std::optional<StoryboardEdgeInsets> sectionInset;
    std::optional<CGFloat> minimumLineSpacing;
    std::optional<CGFloat> minimumInteritemSpacing;
    bool dataSourceIsOwner = false;
    bool delegateIsOwner = false;
    std::vector<StoryboardPrototype> prototypes;

    std::string outlet; // empty: none
    std::vector<StoryboardAction> actions;
    std::vector<StoryboardView> subviews;
};

// A collection-view cell made on demand: its class, size and content view tree.
struct StoryboardPrototype {
    std::string reuseIdentifier;
    std::string className;
    CGSize size{};
    StoryboardView content; // looks of the cell's contentView and its subviews
};

struct StoryboardBarButtonItem {
    std::optional<std::string> title;
    std::optional<std::string> image;
    std::optional<UIColor> tintColor;
    std::optional<bool> enabled;
    std::string selector; // empty: none
    std::string outlet;   // empty: none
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
};

struct StoryboardScene {
    std::string identifier;
    std::string className;
    std::optional<std::string> title;
    StoryboardNavigationItem navigationItem;
    StoryboardView view;
    std::vector<StoryboardSegue> segues;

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
