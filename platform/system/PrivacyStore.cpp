#include "platform/system/PrivacyStore.h"

#include "platform/foundation/AppContainer.h"
#include "platform/foundation/FileManager.h"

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

nlohmann::json readObject(const std::string& path) {
    auto bytes = FileManager::defaultManager().readFile(path, kMaxFileBytes);
    if (!bytes) return nlohmann::json::object();
    auto parsed = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, /*allow_exceptions=*/false);
    return parsed.is_object() ? parsed : nlohmann::json::object();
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
    const auto object = readObject(path_);
    auto entry = object.find(keyFor(service));
    if (entry == object.end() || !entry->is_string()) return PrivacyAuthorizationStatus::NotDetermined;
    for (const auto& [status, name] : kStatusNames)
        if (*entry == name) return status;
    return PrivacyAuthorizationStatus::NotDetermined;
}

std::optional<NSError> PrivacyStore::setStatus(PrivacyService service, PrivacyAuthorizationStatus status) {
    auto object = readObject(path_);
    for (const auto& [value, name] : kStatusNames)
        if (value == status) object[keyFor(service)] = name;

    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), error);
    if (error) return NSError{"Could not create " + std::filesystem::path(path_).parent_path().string()};
    const std::string text = object.dump(2) + "\n";
    return FileManager::defaultManager().writeFileAtomically(
        path_, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}
