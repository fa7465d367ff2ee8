#include "platform/ui/StoryboardJsonReader.h"

#include "platform/foundation/JsonReader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

using nlohmann::json;

namespace {

// Thrown only inside this file to unwind the recursive reading; read() turns it into a result.
struct FormatError {
    std::string place;
    std::string message;
};

[[noreturn]] void fail(const std::string& place, std::string message) {
    throw FormatError{place, std::move(message)};
}

using KeyList = std::vector<std::string_view>;

const KeyList kCommonViewKeys = {"type",
                                 "frame",
                                 "autoresizing",
                                 "backgroundColor",
                                 "cornerRadius",
                                 "clipsToBounds",
                                 "hidden",
                                 "alpha",
                                 "accessibilityIdentifier",
                                 "tag",
                                 "userInteractionEnabled",
                                 "outlet",
                                 "subviews"};

// Keys each view type accepts beyond the common ones.
const std::vector<std::pair<std::string_view, KeyList>>& viewTypeKeys() {
    static const std::vector<std::pair<std::string_view, KeyList>> table{
        {"UIView", {}},
        {"UILabel", {"text", "font", "textColor", "alignment", "numberOfLines"}},
        {"UIImageView", {"image", "contentMode", "tintColor"}},
        {"UIButton",
         {"title", "titleColor", "font", "image", "contentMode", "tintColor", "enabled", "actions"}},
        {"UISlider", {"min", "max", "value", "tintColor", "enabled", "actions"}},
        {"UICollectionView",
         {"scrollDirection", "itemSize", "sectionInset", "minimumLineSpacing", "minimumInteritemSpacing",
          "dataSource", "delegate", "prototypes"}},
    };
    return table;
}

const KeyList* keysForType(std::string_view type) {
    for (const auto& [name, keys] : viewTypeKeys()) {
        if (name == type) return &keys;
    }
    return nullptr;
}

bool contains(const KeyList& list, std::string_view key) {
    return std::find(list.begin(), list.end(), key) != list.end();
}

void expectObject(const json& node, const std::string& place) {
    if (!node.is_object()) fail(place, "expected an object");
}

void expectKeys(const json& node, const std::string& place, const KeyList& allowed,
                const KeyList& moreAllowed = {}) {
    expectObject(node, place);
    for (const auto& item : node.items()) {
        if (!contains(allowed, item.key()) && !contains(moreAllowed, item.key()))
            fail(place, "unknown key '" + item.key() + "'");
    }
}

std::string keyPlace(const std::string& place, const std::string& key) {
    return place + "." + key;
}

std::string readString(const json& node, const std::string& place) {
    if (!node.is_string()) fail(place, "expected a string");
    return node.get<std::string>();
}

std::string requiredString(const json& object, const std::string& key, const std::string& place) {
    if (!object.contains(key)) fail(place, "missing '" + key + "'");
    std::string value = readString(object.at(key), keyPlace(place, key));
    if (value.empty()) fail(keyPlace(place, key), "must not be empty");
    return value;
}

CGFloat readNumber(const json& node, const std::string& place) {
    if (!node.is_number()) fail(place, "expected a number");
    double value = node.get<double>();
    if (!std::isfinite(value)) fail(place, "expected a finite number");
    return value;
}

bool readBool(const json& node, const std::string& place) {
    if (!node.is_boolean()) fail(place, "expected true or false");
    return node.get<bool>();
}

int readInt(const json& node, const std::string& place) {
    if (!node.is_number_integer()) fail(place, "expected a whole number");
    auto value = node.get<long long>();
    if (value < -(1LL << 31) || value >= (1LL << 31)) fail(place, "number out of range");
    return static_cast<int>(value);
}

template <std::size_t N> std::array<CGFloat, N> readNumbers(const json& node, const std::string& place) {
    if (!node.is_array() || node.size() != N)
        fail(place, "expected an array of " + std::to_string(N) + " numbers");
    std::array<CGFloat, N> values{};
    for (std::size_t i = 0; i < N; ++i)
        values[i] = readNumber(node[i], place + "[" + std::to_string(i) + "]");
    return values;
}

CGSize readSize(const json& node, const std::string& place) {
    auto [width, height] = readNumbers<2>(node, place);
    if (width < 0 || height < 0) fail(place, "a size cannot be negative");
    return {width, height};
}

CGRect readFrame(const json& node, const std::string& place) {
    auto [x, y, width, height] = readNumbers<4>(node, place);
    if (width < 0 || height < 0) fail(place, "a frame cannot have a negative size");
    return CGRectMake(x, y, width, height);
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

UIColor readHexColor(const std::string& text, const std::string& place) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
        fail(place, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    std::array<CGFloat, 4> channels{0, 0, 0, 1};
    for (std::size_t i = 1, channel = 0; i < text.size(); i += 2, ++channel) {
        int high = hexDigit(text[i]), low = hexDigit(text[i + 1]);
        if (high < 0 || low < 0) fail(place, "bad hex digit in colour '" + text + "'");
        channels[channel] = (high * 16 + low) / 255.0;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

// "#RRGGBB", "#RRGGBBAA", or [r, g, b] / [r, g, b, a] with components 0...1.
UIColor readColor(const json& node, const std::string& place) {
    if (node.is_string()) return readHexColor(node.get<std::string>(), place);
    if (!node.is_array() || (node.size() != 3 && node.size() != 4))
        fail(place, "expected a colour: \"#RRGGBB\" or [r, g, b, a] with components 0...1");
    std::array<CGFloat, 4> channels{0, 0, 0, 1};
    for (std::size_t i = 0; i < node.size(); ++i) {
        channels[i] = readNumber(node[i], place + "[" + std::to_string(i) + "]");
        if (channels[i] < 0 || channels[i] > 1) fail(place, "colour components go from 0 to 1");
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

std::string readChoice(const json& node, const std::string& place, const KeyList& choices) {
    std::string value = readString(node, place);
    if (!contains(choices, value)) {
        std::string list;
        for (std::string_view choice : choices)
            list += (list.empty() ? "" : ", ") + std::string(choice);
        fail(place, "unknown value '" + value + "' (expected one of: " + list + ")");
    }
    return value;
}

StoryboardFont readFont(const json& node, const std::string& place) {
    expectKeys(node, place, {"name", "size", "bold"});
    StoryboardFont font;
    if (node.contains("name")) font.name = readString(node["name"], place + ".name");
    if (node.contains("size")) font.size = readNumber(node["size"], place + ".size");
    if (font.size <= 0) fail(place + ".size", "a font size must be positive");
    if (node.contains("bold")) font.bold = readBool(node["bold"], place + ".bold");
    if (font.bold && !font.name.empty()) fail(place, "'bold' applies to the system font only");
    return font;
}

unsigned readAutoresizing(const json& node, const std::string& place) {
    static const std::array<std::pair<std::string_view, unsigned>, 6> flags = {
        {{"flexibleLeftMargin", 1},
         {"flexibleWidth", 2},
         {"flexibleRightMargin", 4},
         {"flexibleTopMargin", 8},
         {"flexibleHeight", 16},
         {"flexibleBottomMargin", 32}}};
    if (!node.is_array()) fail(place, "expected an array of autoresizing flags");
    unsigned mask = 0;
    for (const json& item : node) {
        std::string name = readString(item, place);
        auto flag = std::find_if(flags.begin(), flags.end(), [&](const auto& f) { return f.first == name; });
        if (flag == flags.end()) fail(place, "unknown autoresizing flag '" + name + "'");
        mask |= flag->second;
    }
    return mask;
}

std::vector<StoryboardAction> readActions(const json& node, const std::string& place) {
    if (!node.is_array()) fail(place, "expected an array of actions");
    std::vector<StoryboardAction> actions;
    for (std::size_t i = 0; i < node.size(); ++i) {
        std::string itemPlace = place + "[" + std::to_string(i) + "]";
        expectKeys(node[i], itemPlace, {"event", "selector"});
        actions.push_back({readChoice(node[i].value("event", json("touchUpInside")), itemPlace + ".event",
                                      {"touchDown", "touchUpInside", "touchUpOutside", "valueChanged"}),
                           requiredString(node[i], "selector", itemPlace)});
    }
    return actions;
}

std::string ownerConnection(const json& node, const std::string& place) {
    return readChoice(node, place, {"owner"});
}

StoryboardView readView(const json& node, const std::string& place, const std::string& defaultType);

StoryboardPrototype readPrototype(const json& node, const std::string& place) {
    expectKeys(node, place, {"reuseIdentifier", "class", "size", "view"});
    StoryboardPrototype prototype;
    prototype.reuseIdentifier = requiredString(node, "reuseIdentifier", place);
    prototype.className =
        node.contains("class") ? requiredString(node, "class", place) : "UICollectionViewCell";
    if (!node.contains("size")) fail(place, "missing 'size'");
    prototype.size = readSize(node["size"], place + ".size");
    if (node.contains("view"))
        prototype.content = readView(node["view"], place + ".view", "UIView");
    else
        prototype.content = readView(json::object(), place + ".view", "UIView");
    if (prototype.content.type != "UIView") fail(place + ".view", "a cell's content is a plain UIView");
    prototype.content.frame = CGRectMake(0, 0, prototype.size.width, prototype.size.height);
    prototype.content.hasFrame = true;
    return prototype;
}

void readCollectionKeys(const json& node, const std::string& place, StoryboardView& view) {
    if (node.contains("scrollDirection"))
        view.scrollDirection =
            readChoice(node["scrollDirection"], place + ".scrollDirection", {"vertical", "horizontal"});
    if (node.contains("itemSize")) view.itemSize = readSize(node["itemSize"], place + ".itemSize");
    if (node.contains("sectionInset")) {
        auto [top, left, bottom, right] = readNumbers<4>(node["sectionInset"], place + ".sectionInset");
        view.sectionInset = StoryboardEdgeInsets{top, left, bottom, right};
    }
    if (node.contains("minimumLineSpacing"))
        view.minimumLineSpacing = readNumber(node["minimumLineSpacing"], place + ".minimumLineSpacing");
    if (node.contains("minimumInteritemSpacing"))
        view.minimumInteritemSpacing =
            readNumber(node["minimumInteritemSpacing"], place + ".minimumInteritemSpacing");
    if (node.contains("dataSource"))
        view.dataSourceIsOwner = !ownerConnection(node["dataSource"], place + ".dataSource").empty();
    if (node.contains("delegate"))
        view.delegateIsOwner = !ownerConnection(node["delegate"], place + ".delegate").empty();
    if (!node.contains("prototypes")) return;
    const json& prototypes = node["prototypes"];
    if (!prototypes.is_array()) fail(place + ".prototypes", "expected an array of prototype cells");
    for (std::size_t i = 0; i < prototypes.size(); ++i) {
        StoryboardPrototype prototype =
            readPrototype(prototypes[i], place + ".prototypes[" + std::to_string(i) + "]");
        for (const StoryboardPrototype& other : view.prototypes) {
            if (other.reuseIdentifier == prototype.reuseIdentifier)
                fail(place + ".prototypes[" + std::to_string(i) + "]",
                     "reuse identifier '" + prototype.reuseIdentifier + "' is used twice");
        }
        view.prototypes.push_back(std::move(prototype));
    }
}

template <class T, class Read>
void readOptional(const json& node, const char* key, const std::string& place, std::optional<T>& target,
                  Read read) {
    if (node.contains(key)) target = read(node[key], keyPlace(place, key));
}

void readCommonKeys(const json& node, const std::string& place, StoryboardView& view) {
    if (node.contains("frame")) {
        view.frame = readFrame(node["frame"], place + ".frame");
        view.hasFrame = true;
    }
    if (node.contains("autoresizing"))
        view.autoresizingMask = readAutoresizing(node["autoresizing"], place + ".autoresizing");
    readOptional(node, "backgroundColor", place, view.backgroundColor, readColor);
    readOptional(node, "cornerRadius", place, view.cornerRadius, readNumber);
    readOptional(node, "clipsToBounds", place, view.clipsToBounds, readBool);
    readOptional(node, "hidden", place, view.hidden, readBool);
    readOptional(node, "alpha", place, view.alpha, readNumber);
    if (view.alpha && (*view.alpha < 0 || *view.alpha > 1)) fail(place + ".alpha", "alpha goes from 0 to 1");
    readOptional(node, "accessibilityIdentifier", place, view.accessibilityIdentifier, readString);
    readOptional(node, "tag", place, view.tag, readInt);
    readOptional(node, "userInteractionEnabled", place, view.userInteractionEnabled, readBool);
    if (node.contains("outlet")) view.outlet = requiredString(node, "outlet", place);
}

float readFloat(const json& node, const std::string& place) {
    return static_cast<float>(readNumber(node, place));
}

void readLooks(const json& node, const std::string& place, StoryboardView& view) {
    readOptional(node, "text", place, view.text, readString);
    readOptional(node, "title", place, view.title, readString);
    readOptional(node, "font", place, view.font, readFont);
    readOptional(node, "textColor", place, view.textColor, readColor);
    readOptional(node, "titleColor", place, view.titleColor, readColor);
    readOptional(node, "tintColor", place, view.tintColor, readColor);
    if (node.contains("alignment"))
        view.alignment = readChoice(node["alignment"], place + ".alignment", {"left", "center", "right"});
    readOptional(node, "numberOfLines", place, view.numberOfLines, readInt);
    readOptional(node, "image", place, view.image, readString);
    if (node.contains("contentMode"))
        view.contentMode = readChoice(node["contentMode"], place + ".contentMode",
                                      {"scaleToFill", "scaleAspectFit", "scaleAspectFill"});
    readOptional(node, "enabled", place, view.enabled, readBool);
    readOptional(node, "min", place, view.minimumValue, readFloat);
    readOptional(node, "max", place, view.maximumValue, readFloat);
    readOptional(node, "value", place, view.value, readFloat);
    if (view.minimumValue && view.maximumValue && *view.minimumValue > *view.maximumValue)
        fail(place, "'min' is greater than 'max'");
    if (node.contains("actions")) view.actions = readActions(node["actions"], place + ".actions");
}

// A readable place for messages: the path, and the outlet or identifier when there is one.
std::string describe(const std::string& path, const json& node) {
    if (node.contains("outlet") && node["outlet"].is_string())
        return path + " ('" + node["outlet"].get<std::string>() + "')";
    if (node.contains("accessibilityIdentifier") && node["accessibilityIdentifier"].is_string())
        return path + " ('" + node["accessibilityIdentifier"].get<std::string>() + "')";
    return path;
}

StoryboardView readView(const json& node, const std::string& path, const std::string& defaultType) {
    expectObject(node, path);
    std::string place = describe(path, node);
    StoryboardView view;
    view.path = place;
    view.type = node.contains("type") ? readString(node["type"], place + ".type") : defaultType;
    if (view.type.empty()) fail(place, "missing 'type'");
    const KeyList* typeKeys = keysForType(view.type);
    if (!typeKeys) fail(place, "unknown view type '" + view.type + "'");
    expectKeys(node, place, kCommonViewKeys, *typeKeys);
    readCommonKeys(node, place, view);
    readLooks(node, place, view);
    if (view.type == "UICollectionView") readCollectionKeys(node, place, view);
    if (!node.contains("subviews")) return view;
    const json& subviews = node["subviews"];
    if (!subviews.is_array()) fail(place + ".subviews", "expected an array of views");
    for (std::size_t i = 0; i < subviews.size(); ++i) {
        std::string childPath = path + ".subviews[" + std::to_string(i) + "]";
        view.subviews.push_back(readView(subviews[i], childPath, ""));
        if (!view.subviews.back().hasFrame) fail(view.subviews.back().path, "missing 'frame'");
    }
    return view;
}

StoryboardBarButtonItem readBarButtonItem(const json& node, const std::string& place) {
    expectKeys(node, place, {"title", "image", "tintColor", "enabled", "selector", "outlet"});
    StoryboardBarButtonItem item;
    readOptional(node, "title", place, item.title, readString);
    readOptional(node, "image", place, item.image, readString);
    readOptional(node, "tintColor", place, item.tintColor, readColor);
    readOptional(node, "enabled", place, item.enabled, readBool);
    if (node.contains("selector")) item.selector = requiredString(node, "selector", place);
    if (node.contains("outlet")) item.outlet = requiredString(node, "outlet", place);
    return item;
}

StoryboardNavigationItem readNavigationItem(const json& node, const std::string& place) {
    expectKeys(node, place, {"title", "leftBarButtonItem", "rightBarButtonItem"});
    StoryboardNavigationItem item;
    readOptional(node, "title", place, item.title, readString);
    readOptional(node, "leftBarButtonItem", place, item.leftBarButtonItem, readBarButtonItem);
    readOptional(node, "rightBarButtonItem", place, item.rightBarButtonItem, readBarButtonItem);
    return item;
}

std::vector<StoryboardSegue> readSegues(const json& node, const std::string& place) {
    if (!node.is_array()) fail(place, "expected an array of segues");
    std::vector<StoryboardSegue> segues;
    for (std::size_t i = 0; i < node.size(); ++i) {
        std::string itemPlace = place + "[" + std::to_string(i) + "]";
        expectKeys(node[i], itemPlace, {"identifier", "destination", "kind"});
        StoryboardSegue segue{requiredString(node[i], "identifier", itemPlace),
                              requiredString(node[i], "destination", itemPlace), StoryboardSegueKind::Show};
        if (node[i].contains("kind") &&
            readChoice(node[i]["kind"], itemPlace + ".kind", {"show", "present"}) == "present")
            segue.kind = StoryboardSegueKind::Present;
        for (const StoryboardSegue& other : segues) {
            if (other.identifier == segue.identifier)
                fail(itemPlace, "segue identifier '" + segue.identifier + "' is used twice");
        }
        segues.push_back(std::move(segue));
    }
    return segues;
}

StoryboardScene readScene(const std::string& identifier, const json& node) {
    std::string place = "scene '" + identifier + "'";
    expectKeys(node, place, {"class", "title", "navigationItem", "view", "segues"});
    StoryboardScene scene;
    scene.identifier = identifier;
    scene.className = node.contains("class") ? requiredString(node, "class", place) : "UIViewController";
    readOptional(node, "title", place, scene.title, readString);
    if (node.contains("navigationItem"))
        scene.navigationItem = readNavigationItem(node["navigationItem"], place + ".navigationItem");
    scene.view = readView(node.contains("view") ? node["view"] : json::object(), place + ", view", "UIView");
    if (!scene.view.hasFrame) scene.view.frame = CGRectMake(0, 0, 390, 844);
    scene.view.hasFrame = true;
    if (node.contains("segues")) scene.segues = readSegues(node["segues"], place + ".segues");
    return scene;
}

StoryboardInitialController readInitial(const json& node) {
    const std::string place = "initialViewController";
    expectKeys(node, place, {"root", "navigationController"});
    StoryboardInitialController initial;
    initial.root = requiredString(node, "root", place);
    if (node.contains("navigationController"))
        initial.inNavigationController =
            readBool(node["navigationController"], place + ".navigationController");
    return initial;
}

StoryboardDocument readDocument(const json& root, const std::string& fileName) {
    expectKeys(root, "top level", {"initialViewController", "scenes"});
    StoryboardDocument document;
    document.fileName = fileName;
    if (root.contains("initialViewController"))
        document.initialViewController = readInitial(root["initialViewController"]);
    if (!root.contains("scenes")) fail("top level", "missing 'scenes'");
    const json& scenes = root["scenes"];
    expectObject(scenes, "scenes");
    for (const auto& item : scenes.items())
        document.scenes.emplace(item.key(), readScene(item.key(), item.value()));
    return document;
}

} // namespace

StoryboardReadResult StoryboardJsonReader::read(std::string_view text, const std::string& fileName) {
    const auto root = parseJson(text, fileName);
    if (!root) return {std::nullopt, root.error().localizedDescription};
    try {
        return {readDocument(*root, fileName), ""};
    } catch (const FormatError& error) {
        return {std::nullopt, fileName + ": " + error.place + ": " + error.message};
    }
}
