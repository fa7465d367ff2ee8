#pragma once

#include "platform/foundation/Result.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

// The application manifest, bundle resource "Info.json":
//
//   {
//     "sceneConfigurations": {
//       "Default Configuration": {"delegateClass": "SceneDelegate", "storyboard": "Main"}
//     },
//     "fonts": ["ProductSans-Bold.otf"],
//     "usageDescriptions": {"camera": "Why the camera is needed", "photos": "Why the photos are"},
//     "icon": "AppIcon",
//     "links": {"appStore": "https://..."}
//   }
//
// sceneConfigurations maps a configuration name to the scene delegate class (as registered in
// UIApplicationClassRegistry) and the storyboard resource name (without ".storyboard.json").
// fonts lists font files of the bundle to register at launch. usageDescriptions holds the
// sentence the permission prompt shows under its title; icon names the bundle image the window
// system shows for the application; links holds the addresses the application opens, by the
// names it asks for them with (deployment configuration). All four are optional.
struct UISceneManifestEntry {
    std::string delegateClass;
    std::string storyboard;
};

class UIApplicationManifest {
public:
    // Parses the text; an error names the source and what is wrong.
    static Result<UIApplicationManifest> parse(const std::string& text, const std::string& sourceName);
    // Reads "Info.json" from the main bundle.
    static Result<UIApplicationManifest> loadFromMainBundle();

    std::optional<UISceneManifestEntry> sceneConfiguration(const std::string& name) const;
    const std::vector<std::string>& fonts() const { return fonts_; }
    std::optional<std::string> usageDescription(const std::string& service) const;
    const std::optional<std::string>& icon() const { return icon_; }
    std::optional<std::string> link(const std::string& name) const;

private:
    std::map<std::string, UISceneManifestEntry> scenes_;
    std::vector<std::string> fonts_;
    std::map<std::string, std::string> usageDescriptions_;
    std::optional<std::string> icon_;
    std::map<std::string, std::string> links_;
};
