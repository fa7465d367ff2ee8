#include "platform/foundation/Bundle.h"

#include "platform/foundation/AppPaths.h"
#include "platform/foundation/FileManager.h"

#include <cstdlib>
#include <mutex>

namespace {

struct BundleLocation {
    std::mutex mutex;
    std::string overridePath;
};

BundleLocation& location() {
    // One per process: the main bundle is the folder next to the executable. Never destroyed:
    // resources may be looked up while the process exits.
    static auto* instance = new BundleLocation;
    return *instance;
}

std::string besideExecutable() {
    return AppPaths::executableFolder() + "/bundle";
}

} // namespace

Bundle& Bundle::mainBundle() {
    static Bundle bundle;
    return bundle;
}

void Bundle::setMainBundlePath(std::string path) {
    std::lock_guard lock(location().mutex);
    location().overridePath = std::move(path);
}

std::string Bundle::bundlePath() const {
    {
        std::lock_guard lock(location().mutex);
        if (!location().overridePath.empty()) return location().overridePath;
    }
    const char* env = std::getenv("TOONBOOTH_BUNDLE");
    return env && *env ? env : besideExecutable();
}

std::optional<std::string> Bundle::pathForResource(const std::string& name, const std::string& type) const {
    if (name.empty()) return std::nullopt;
    std::string extension = type.starts_with(".") ? type.substr(1) : type;
    std::string path = bundlePath() + "/" + name + (extension.empty() ? "" : "." + extension);
    if (!FileManager::defaultManager().fileExistsAtPath(path)) return std::nullopt;
    return path;
}
