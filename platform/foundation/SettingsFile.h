#pragma once

#include "platform/foundation/Result.h"

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>

// One JSON object of settings in a small file, written atomically. A file that is not what we
// write (not JSON, larger than maxBytes, nested deeper than settings ever are, or refused by the
// owner's check of its values) reads as no settings and is moved aside once, to
// "<name>.damaged", for the user to look at: it is never parsed again, and never rewritten.
class SettingsFile {
public:
    // Whether an object read from the file holds only what its owner writes.
    using ValueCheck = bool (*)(const nlohmann::json& object);

    SettingsFile(std::string path, size_t maxBytes, ValueCheck check)
        : path_(std::move(path)), maxBytes_(maxBytes), check_(check) {}

    // The settings; an empty object when the file is missing, unreadable or damaged.
    nlohmann::json read() const;
    // Writes the object, making the folder when missing; refused when its text would be larger
    // than maxBytes, so a file never grows beyond what this reader takes back.
    Result<void> write(const nlohmann::json& object) const;

    const std::string& path() const { return path_; }

private:
    void keepAside() const;

    std::string path_;
    size_t maxBytes_;
    ValueCheck check_;
};
