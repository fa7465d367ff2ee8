#pragma once

#include "platform/foundation/SettingsFile.h"

#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

// Small settings kept as one JSON object in a file, written atomically. Safe from any thread.
class NSUserDefaults {
public:
    // Backed by $XDG_CONFIG_HOME/toonbooth/defaults.json, located when first used.
    static NSUserDefaults& standardUserDefaults();

    // An empty path means the standard file.
    explicit NSUserDefaults(std::string filePath) : path_(std::move(filePath)) {}

    std::optional<nlohmann::json> objectForKey(const std::string& key);
    // nullopt when missing or not a string.
    std::optional<std::string> stringForKey(const std::string& key);
    // Each change is written at once.
    void setObject(nlohmann::json value, const std::string& key);
    void removeObjectForKey(const std::string& key);
    // Writes any change that could not be written before; false when writing fails.
    bool synchronize();

    // Points these defaults at another file (empty: the standard one) and forgets what was loaded.
    void resetForTesting(std::string filePath);

private:
    void loadIfNeeded();
    bool save();
    SettingsFile file() const;

    std::mutex mutex_;
    std::string path_;
    nlohmann::json values_;
    bool loaded_ = false;
    bool dirty_ = false;
};
