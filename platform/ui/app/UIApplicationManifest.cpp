#include "platform/ui/app/UIApplicationManifest.h"

#include "platform/foundation/Bundle.h"
#include "platform/foundation/FileManager.h"
#include "platform/foundation/JsonReader.h"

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

UIApplicationManifest::LoadResult UIApplicationManifest::parse(const std::string& text,
                                                               const std::string& sourceName) {
    const auto parsed = parseJson(text, sourceName);
    if (!parsed) return {std::nullopt, parsed.error().localizedDescription};
    const Json& root = *parsed;
    if (!root.is_object()) return {std::nullopt, sourceName + ": not a JSON object"};

    UIApplicationManifest manifest;
    const Json scenes = root.value("sceneConfigurations", Json::object());
    if (!scenes.is_object())
        return {std::nullopt, sourceName + ": \"sceneConfigurations\" must be an object"};
    for (const auto& [name, entry] : scenes.items()) {
        auto delegateClass = entry.is_object() ? stringField(entry, "delegateClass") : std::nullopt;
        auto storyboard = entry.is_object() ? stringField(entry, "storyboard") : std::nullopt;
        if (!delegateClass || !storyboard)
            return {std::nullopt, sourceName + ": scene configuration \"" + name +
                                      "\" needs the strings \"delegateClass\" and \"storyboard\""};
        manifest.scenes_[name] = {*delegateClass, *storyboard};
    }
    const Json fonts = root.value("fonts", Json::array());
    if (!fonts.is_array()) return {std::nullopt, sourceName + ": \"fonts\" must be an array of file names"};
    for (const auto& font : fonts) {
        if (!font.is_string()) return {std::nullopt, sourceName + ": \"fonts\" must list file names"};
        manifest.fonts_.push_back(font.get<std::string>());
    }
    const Json descriptions = root.value("usageDescriptions", Json::object());
    if (!descriptions.is_object())
        return {std::nullopt, sourceName + ": \"usageDescriptions\" must be an object"};
    for (const auto& [service, sentence] : descriptions.items())
        if (sentence.is_string()) manifest.usageDescriptions_[service] = sentence.get<std::string>();
    if (root.contains("icon")) {
        manifest.icon_ = stringField(root, "icon");
        if (!manifest.icon_) return {std::nullopt, sourceName + ": \"icon\" must be an image name"};
    }
    return {std::move(manifest), {}};
}

UIApplicationManifest::LoadResult UIApplicationManifest::loadFromMainBundle() {
    auto path = Bundle::mainBundle().pathForResource("Info", "json");
    if (!path)
        return {std::nullopt, "Info.json: missing from the bundle " + Bundle::mainBundle().bundlePath()};
    auto bytes = FileManager::defaultManager().readFile(*path, kMaxManifestBytes);
    if (!bytes)
        return {std::nullopt, *path + ": cannot be read (" + bytes.error().localizedDescription + ")"};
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
