#include "platform/ui/storyboard/StoryboardJsonValues.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

using nlohmann::json;

namespace storyboard_json {

namespace {

CGFloat readNumber(const json& node, const StoryboardPlace& place) {
    if (!node.is_number()) failAt(place, "expected a number");
    double value = node.get<double>();
    if (!std::isfinite(value)) failAt(place, "expected a finite number");
    return value;
}

int readInt(const json& node, const StoryboardPlace& place) {
    if (!node.is_number_integer()) failAt(place, "expected a whole number");
    auto value = node.get<long long>();
    if (value < -(1LL << 31) || value >= (1LL << 31)) failAt(place, "number out of range");
    return static_cast<int>(value);
}

std::string numberText(CGFloat value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

CGFloat readNumberIn(const json& node, const StoryboardPlace& place,
                     const std::optional<StoryboardRange>& range) {
    CGFloat value = readNumber(node, place);
    if (range && (value < range->minimum || value > range->maximum))
        failAt(place,
               "expected a number from " + numberText(range->minimum) + " to " + numberText(range->maximum));
    return value;
}

template <std::size_t N> std::array<CGFloat, N> readNumbers(const json& node, const StoryboardPlace& place) {
    if (!node.is_array() || node.size() != N)
        failAt(place, "expected an array of " + std::to_string(N) + " numbers");
    std::array<CGFloat, N> values{};
    for (std::size_t i = 0; i < N; ++i)
        values[i] = readNumber(node[i], place.element(i));
    return values;
}

CGRect readRect(const json& node, const StoryboardPlace& place) {
    auto [x, y, width, height] = readNumbers<4>(node, place);
    if (width < 0 || height < 0) failAt(place, "a frame cannot have a negative size");
    return CGRectMake(x, y, width, height);
}

UIEdgeInsets readInsets(const json& node, const StoryboardPlace& place) {
    auto [top, left, bottom, right] = readNumbers<4>(node, place);
    return UIEdgeInsetsMake(top, left, bottom, right);
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

UIColor readHexColor(const std::string& text, const StoryboardPlace& place) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
        failAt(place, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    std::array<CGFloat, 4> channels{0, 0, 0, 1};
    for (std::size_t i = 1, channel = 0; i < text.size(); i += 2, ++channel) {
        int high = hexDigit(text[i]), low = hexDigit(text[i + 1]);
        if (high < 0 || low < 0) failAt(place, "bad hex digit in colour '" + text + "'");
        channels[channel] = (high * 16 + low) / 255.0;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

StoryboardFont readFont(const json& node, const StoryboardPlace& place) {
    expectKeys(node, place, {"name", "size", "bold"});
    StoryboardFont font;
    if (node.contains("name")) font.name = readString(node["name"], place.member("name"));
    if (node.contains("size")) font.size = readNumber(node["size"], place.member("size"));
    if (font.size <= 0) failAt(place.member("size"), "a font size must be positive");
    if (node.contains("bold")) font.bold = readBool(node["bold"], place.member("bold"));
    if (font.bold && !font.name.empty()) failAt(place, "'bold' applies to the system font only");
    return font;
}

std::string nameList(const StoryboardNames& names) {
    std::string list;
    for (const auto& [name, number] : names)
        list += (list.empty() ? "" : ", ") + name;
    return list;
}

int readNamed(const json& node, const StoryboardPlace& place, const StoryboardNames& names) {
    std::string value = readString(node, place);
    auto found =
        std::find_if(names.begin(), names.end(), [&](const auto& named) { return named.first == value; });
    if (found == names.end())
        failAt(place, "unknown value '" + value + "' (expected one of: " + nameList(names) + ")");
    return found->second;
}

int readFlags(const json& node, const StoryboardPlace& place, const StoryboardNames& names) {
    if (!node.is_array()) failAt(place, "expected an array of flags (" + nameList(names) + ")");
    int mask = 0;
    for (std::size_t i = 0; i < node.size(); ++i)
        mask |= readNamed(node[i], place.element(i), names);
    return mask;
}

} // namespace

void expectObject(const json& node, const StoryboardPlace& place) {
    if (!node.is_object()) failAt(place, "expected an object");
}

void expectKeys(const json& node, const StoryboardPlace& place, const KeyList& allowed) {
    expectObject(node, place);
    for (const auto& item : node.items()) {
        if (std::find(allowed.begin(), allowed.end(), item.key()) == allowed.end())
            failAt(place.pointingAt(item.key()), "unknown key '" + item.key() + "'");
    }
}

std::string readString(const json& node, const StoryboardPlace& place) {
    if (!node.is_string()) failAt(place, "expected a string");
    return node.get<std::string>();
}

std::string requiredString(const json& object, std::string_view key, const StoryboardPlace& place) {
    std::string name(key);
    if (!object.contains(name)) failAt(place, "missing '" + name + "'");
    std::string value = readString(object.at(name), place.member(key));
    if (value.empty()) failAt(place.member(key), "must not be empty");
    return value;
}

bool readBool(const json& node, const StoryboardPlace& place) {
    if (!node.is_boolean()) failAt(place, "expected true or false");
    return node.get<bool>();
}

CGSize readSize(const json& node, const StoryboardPlace& place) {
    auto [width, height] = readNumbers<2>(node, place);
    if (width < 0 || height < 0) failAt(place, "a size cannot be negative");
    return {width, height};
}

// "#RRGGBB", "#RRGGBBAA", or [r, g, b] / [r, g, b, a] with components 0...1.
UIColor readColor(const json& node, const StoryboardPlace& place) {
    if (node.is_string()) return readHexColor(node.get<std::string>(), place);
    if (!node.is_array() || (node.size() != 3 && node.size() != 4))
        failAt(place, "expected a colour: \"#RRGGBB\" or [r, g, b, a] with components 0...1");
    std::array<CGFloat, 4> channels{0, 0, 0, 1};
    for (std::size_t i = 0; i < node.size(); ++i) {
        channels[i] = readNumber(node[i], place.element(i));
        if (channels[i] < 0 || channels[i] > 1) failAt(place.element(i), "colour components go from 0 to 1");
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

std::string readChoice(const json& node, const StoryboardPlace& place, const KeyList& choices) {
    StoryboardNames names;
    for (std::string_view choice : choices)
        names.emplace_back(choice, 0);
    readNamed(node, place, names);
    return node.get<std::string>();
}

StoryboardValue readKeyValue(const json& node, const StoryboardViewKey& key, const StoryboardPlace& place) {
    switch (key.kind) {
    case StoryboardValueKind::Bool:
        return readBool(node, place);
    case StoryboardValueKind::Integer:
        return readInt(node, place);
    case StoryboardValueKind::Number:
        return readNumberIn(node, place, key.range);
    case StoryboardValueKind::String:
    case StoryboardValueKind::ImageName:
        return readString(node, place);
    case StoryboardValueKind::Colour:
        return readColor(node, place);
    case StoryboardValueKind::Rect:
        return readRect(node, place);
    case StoryboardValueKind::Size:
        return readSize(node, place);
    case StoryboardValueKind::Insets:
        return readInsets(node, place);
    case StoryboardValueKind::Font:
        return readFont(node, place);
    case StoryboardValueKind::Choice:
        return readNamed(node, place, key.names);
    case StoryboardValueKind::Flags:
        return readFlags(node, place, key.names);
    }
    failAt(place, "a key of an unknown kind");
}

} // namespace storyboard_json
