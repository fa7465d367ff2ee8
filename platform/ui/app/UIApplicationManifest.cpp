#include "platform/ui/app/UIApplicationManifest.h"

#include "platform/foundation/Bundle.h"
#include "platform/foundation/FileManager.h"
#include "platform/foundation/JsonReader.h"

#include <cerrno>
#include <nlohmann/json.hpp>

namespace {

constexpr size_t kMaxManifestBytes = 1024 * 1024;

using Json = nlohmann::json;

std::optional<std::string> stringField(const Json& object, const char* key) {
    auto found = object.find(key);
    if (found == object.end() || !found->is_string()) return std::nullopt;
    return found->get<std::string>();
}

// root[key]: an object whose string members are kept by name (others are skipped); absent, none.
Result<std::map<std::string, std::string>> stringsByName(const Json& root, const char* key,
                                                         const std::string& sourceName) {
    const Json object = root.value(key, Json::object());
    if (!object.is_object()) return NSError{sourceName + ": \"" + key + "\" must be an object"};
    std::map<std::string, std::string> strings;
    for (const auto& [name, value] : object.items())
        if (value.is_string()) strings[name] = value.get<std::string>();
    return strings;
}

template <class Value>
std::optional<Value> valueNamed(const std::map<std::string, Value>& values, const std::string& name) {
    auto found = values.find(name);
    if (found == values.end()) return std::nullopt;
    return found->second;
}

} // namespace

Result<UIApplicationManifest> UIApplicationManifest::parse(const std::string& text,
                                                           const std::string& sourceName) {
    const auto parsed = parseJson(text, sourceName);
    if (!parsed) return parsed.error();
    const Json& root = *parsed;
    if (!root.is_object()) return NSError{sourceName + ": not a JSON object"};

    UIApplicationManifest manifest;
    const Json scenes = root.value("sceneConfigurations", Json::object());
    if (!scenes.is_object()) return NSError{sourceName + ": \"sceneConfigurations\" must be an object"};
    for (const auto& [name, entry] : scenes.items()) {
        auto delegateClass = entry.is_object() ? stringField(entry, "delegateClass") : std::nullopt;
        auto storyboard = entry.is_object() ? stringField(entry, "storyboard") : std::nullopt;
        if (!delegateClass || !storyboard)
            return NSError{sourceName + ": scene configuration \"" + name +
                           "\" needs the strings \"delegateClass\" and \"storyboard\""};
        manifest.scenes_[name] = {*delegateClass, *storyboard};
    }
    const Json fonts = root.value("fonts", Json::array());
    if (!fonts.is_array()) return NSError{sourceName + ": \"fonts\" must be an array of file names"};
    for (const auto& font : fonts) {
        if (!font.is_string()) return NSError{sourceName + ": \"fonts\" must list file names"};
        manifest.fonts_.push_back(font.get<std::string>());
    }
    auto descriptions = stringsByName(root, "usageDescriptions", sourceName);
    if (!descriptions) return descriptions.error();
    manifest.usageDescriptions_ = std::move(descriptions).value();
    if (root.contains("icon")) {
        manifest.icon_ = stringField(root, "icon");
        if (!manifest.icon_) return NSError{sourceName + ": \"icon\" must be an image name"};
    }
    auto links = stringsByName(root, "links", sourceName);
    if (!links) return links.error();
    manifest.links_ = std::move(links).value();
    return manifest;
}

Result<UIApplicationManifest> UIApplicationManifest::loadFromMainBundle() {
    auto path = Bundle::mainBundle().pathForResource("Info", "json");
    if (!path)
        return NSError{"Info.json: missing from the bundle " + Bundle::mainBundle().bundlePath(), ENOENT};
    auto bytes = FileManager::defaultManager().readFile(*path, kMaxManifestBytes);
    if (!bytes)
        return NSError{*path + ": cannot be read (" + bytes.error().localizedDescription + ")",
                       bytes.error().code};
    return parse(std::string(bytes->begin(), bytes->end()), *path);
}

std::optional<UISceneManifestEntry> UIApplicationManifest::sceneConfiguration(const std::string& name) const {
    return valueNamed(scenes_, name);
}

std::optional<std::string> UIApplicationManifest::usageDescription(const std::string& service) const {
    return valueNamed(usageDescriptions_, service);
}

std::optional<std::string> UIApplicationManifest::link(const std::string& name) const {
    return valueNamed(links_, name);
}
