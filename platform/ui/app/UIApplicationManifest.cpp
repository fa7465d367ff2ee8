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
    const Json descriptions = root.value("usageDescriptions", Json::object());
    if (!descriptions.is_object()) return NSError{sourceName + ": \"usageDescriptions\" must be an object"};
    for (const auto& [service, sentence] : descriptions.items())
        if (sentence.is_string()) manifest.usageDescriptions_[service] = sentence.get<std::string>();
    if (root.contains("icon")) {
        manifest.icon_ = stringField(root, "icon");
        if (!manifest.icon_) return NSError{sourceName + ": \"icon\" must be an image name"};
    }
    const Json links = root.value("links", Json::object());
    if (!links.is_object()) return NSError{sourceName + ": \"links\" must be an object"};
    for (const auto& [name, address] : links.items())
        if (address.is_string()) manifest.links_[name] = address.get<std::string>();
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
    auto found = scenes_.find(name);
    if (found == scenes_.end()) return std::nullopt;
    return found->second;
}

std::optional<std::string> UIApplicationManifest::usageDescription(const std::string& service) const {
    auto found = usageDescriptions_.find(service);
    if (found == usageDescriptions_.end()) return std::nullopt;
    return found->second;
}

std::optional<std::string> UIApplicationManifest::link(const std::string& name) const {
    auto found = links_.find(name);
    if (found == links_.end()) return std::nullopt;
    return found->second;
}
