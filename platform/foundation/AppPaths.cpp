#include "platform/foundation/AppPaths.h"

#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace {

// Relative values are invalid for XDG variables and are ignored.
std::string absoluteEnv(const char* name) {
    const char* value = std::getenv(name);
    return value && value[0] == '/' ? value : "";
}

std::string passwdHome() {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir)
        return "/";
    return found->pw_dir;
}

std::string envOr(const char* name, const std::string& fallback) {
    std::string value = absoluteEnv(name);
    return value.empty() ? fallback : value;
}

} // namespace

std::string AppPaths::home() {
    return envOr("HOME", passwdHome());
}

std::string AppPaths::documentsPath() {
    return envOr("XDG_DATA_HOME", home() + "/.local/share") + "/toonbooth/Documents";
}

std::string AppPaths::documents() {
    std::string dir = documentsPath();
    std::error_code ignored; // a failure shows up when the folder is used
    std::filesystem::create_directories(dir, ignored);
    return dir;
}

std::string AppPaths::config() {
    return envOr("XDG_CONFIG_HOME", home() + "/.config") + "/toonbooth";
}

std::string AppPaths::pictures() {
    return envOr("XDG_PICTURES_DIR", home() + "/Pictures");
}

std::string AppPaths::cache() {
    return envOr("XDG_CACHE_HOME", home() + "/.cache");
}
