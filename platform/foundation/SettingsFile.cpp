#include "platform/foundation/SettingsFile.h"

#include "platform/foundation/FileErrors.h"
#include "platform/foundation/FileManager.h"
#include "platform/foundation/JsonReader.h"
#include "platform/foundation/RegularFile.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace {

// Far deeper than any setting we store; shallow enough for any code that walks the values.
constexpr JsonLimits kSettingsLimits{.maxDepth = 8};

} // namespace

nlohmann::json SettingsFile::read() const {
    auto bytes = readRegularFile(path_, maxBytes_);
    // Missing or unreadable is no settings yet; content we did not write is damage.
    if (!bytes) {
        if (bytes.error().code == EFBIG) keepAside();
        return nlohmann::json::object();
    }
    auto parsed = parseJson(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()),
                            path_, kSettingsLimits);
    if (parsed && parsed->is_object() && check_(*parsed)) return std::move(parsed).value();
    keepAside();
    return nlohmann::json::object();
}

Result<void> SettingsFile::write(const nlohmann::json& object) const {
    const std::string text = object.dump(2) + "\n";
    if (text.size() > maxBytes_) return saveError(path_, EFBIG);
    std::error_code folderError;
    const auto folder = std::filesystem::path(path_).parent_path();
    std::filesystem::create_directories(folder, folderError);
    if (folderError) return saveError(path_, folderError.value());
    return FileManager::defaultManager().writeFileAtomically(
        path_, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

void SettingsFile::keepAside() const {
    // Replaces an older damaged copy: one is kept, however often it happens.
    std::rename(path_.c_str(), (path_ + ".damaged").c_str());
}
