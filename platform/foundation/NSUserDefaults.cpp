#include "platform/foundation/NSUserDefaults.h"

#include "platform/foundation/AppContainer.h"

namespace {

// Settings are a few short values; a file much larger is not ours.
constexpr size_t kMaxFileBytes = 1 << 20;

bool anyValues(const nlohmann::json&) {
    return true;
}

} // namespace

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

// A missing or damaged file reads as no settings (a damaged one is kept aside by SettingsFile).
void NSUserDefaults::loadIfNeeded() {
    if (loaded_) return;
    loaded_ = true;
    values_ = file().read();
}

bool NSUserDefaults::save() {
    if (!file().write(values_)) return false;
    dirty_ = false;
    return true;
}

SettingsFile NSUserDefaults::file() const {
    return SettingsFile(path_, kMaxFileBytes, anyValues);
}
