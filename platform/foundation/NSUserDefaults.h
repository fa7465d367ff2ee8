#pragma once

#include "platform/foundation/SettingsFile.h"

#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

// Small settings kept as one JSON object in a file, written atomically. Safe from any thread.
class NSUserDefaults {
public:
    // The defaults of the running application's container (AppContainer::current()):
    // defaults.json in its settings folder.
    static NSUserDefaults& standardUserDefaults();

    explicit NSUserDefaults(std::string filePath) : path_(std::move(filePath)) {}

    std::optional<nlohmann::json> objectForKey(const std::string& key);
    // nullopt when missing or not a string.
    std::optional<std::string> stringForKey(const std::string& key);
    // Each change is written at once.
    void setObject(nlohmann::json value, const std::string& key);
    void removeObjectForKey(const std::string& key);
    // Writes any change that could not be written before; false when writing fails.
    bool synchronize();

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
