#include "platform/foundation/NSUserDefaults.h"

#include "platform/foundation/AppContainer.h"
#include "platform/foundation/FileManager.h"

#include <filesystem>

namespace {
constexpr size_t kMaxFileBytes = 16 << 20;
}

NSUserDefaults& NSUserDefaults::standardUserDefaults() {
    return AppContainer::current()->userDefaults();
}

std::optional<nlohmann::json> NSUserDefaults::objectForKey(const std::string& key) {
    std::lock_guard lock(mutex_);
    loadIfNeeded();
    auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return *found;
}

std::optional<std::string> NSUserDefaults::stringForKey(const std::string& key) {
    auto value = objectForKey(key);
    if (!value || !value->is_string()) return std::nullopt;
    return value->get<std::string>();
}

void NSUserDefaults::setObject(nlohmann::json value, const std::string& key) {
    if (value.is_null()) return removeObjectForKey(key);
    std::lock_guard lock(mutex_);
    loadIfNeeded();
    values_[key] = std::move(value);
    dirty_ = true;
    save();
}

void NSUserDefaults::removeObjectForKey(const std::string& key) {
    std::lock_guard lock(mutex_);
    loadIfNeeded();
    if (values_.erase(key) == 0) return;
    dirty_ = true;
    save();
}

bool NSUserDefaults::synchronize() {
    std::lock_guard lock(mutex_);
    return !dirty_ || save();
}

// A missing or damaged file reads as no settings; it stays untouched until the next change.
void NSUserDefaults::loadIfNeeded() {
    if (loaded_) return;
    loaded_ = true;
    values_ = nlohmann::json::object();
    auto bytes = FileManager::defaultManager().readFile(path_, kMaxFileBytes);
    if (!bytes) return;
    auto parsed = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
    if (parsed.is_object()) values_ = std::move(parsed);
}

bool NSUserDefaults::save() {
    std::error_code ignored; // a missing folder shows up as the write's failure
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ignored);
    std::string text = values_.dump(2) + "\n";
    auto bytes = std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    if (FileManager::defaultManager().writeFileAtomically(path_, bytes)) return false;
    dirty_ = false;
    return true;
}
