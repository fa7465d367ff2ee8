#include "platform/system/PrivacyStore.h"

#include "platform/foundation/AppContainer.h"
#include "platform/foundation/SettingsFile.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <utility>

namespace {

// The file holds two short words; anything much larger is not ours.
constexpr size_t kMaxFileBytes = 64 * 1024;

constexpr std::array<std::pair<PrivacyAuthorizationStatus, const char*>, 4> kStatusNames = {{
    {PrivacyAuthorizationStatus::NotDetermined, "notDetermined"},
    {PrivacyAuthorizationStatus::Restricted, "restricted"},
    {PrivacyAuthorizationStatus::Denied, "denied"},
    {PrivacyAuthorizationStatus::Authorized, "authorized"},
}};

// Answers are words; a value of any other kind was not written by us.
bool onlyWords(const nlohmann::json& object) {
    return std::all_of(object.begin(), object.end(),
                       [](const nlohmann::json& value) { return value.is_string(); });
}

SettingsFile fileAt(const std::string& path) {
    return SettingsFile(path, kMaxFileBytes, onlyWords);
}

} // namespace

PrivacyStore PrivacyStore::inContainer(const AppContainer& container) {
    return PrivacyStore((std::filesystem::path(container.config()) / "privacy.json").string());
}

PrivacyStore PrivacyStore::forCurrentUser() {
    return inContainer(*AppContainer::current());
}

const char* PrivacyStore::keyFor(PrivacyService service) {
    return service == PrivacyService::Camera ? "camera" : "photos";
}

PrivacyAuthorizationStatus PrivacyStore::status(PrivacyService service) const {
    const auto object = fileAt(path_).read();
    auto entry = object.find(keyFor(service));
    if (entry == object.end() || !entry->is_string()) return PrivacyAuthorizationStatus::NotDetermined;
    for (const auto& [status, name] : kStatusNames)
        if (*entry == name) return status;
    return PrivacyAuthorizationStatus::NotDetermined;
}

Result<void> PrivacyStore::setStatus(PrivacyService service, PrivacyAuthorizationStatus status) {
    const SettingsFile file = fileAt(path_);
    auto object = file.read();
    for (const auto& [value, name] : kStatusNames)
        if (value == status) object[keyFor(service)] = name;
    return file.write(object);
}
