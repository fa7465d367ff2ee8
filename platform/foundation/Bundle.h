#pragma once

#include <optional>
#include <string>

// The application's read-only resources: the folder "bundle" next to the executable, or
// $TOONBOOTH_BUNDLE, or what setMainBundlePath names.
class Bundle {
public:
    static Bundle& mainBundle();
    // An empty path puts the default back.
    static void setMainBundlePath(std::string path);

    std::string bundlePath() const;
    // type may be empty when name already ends in its extension ("blendBG1.png").
    std::optional<std::string> pathForResource(const std::string& name, const std::string& type = "") const;
};
