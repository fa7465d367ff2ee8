#include "platform/foundation/AppPaths.h"

#include <cstdlib>
#include <filesystem>
#include <glib.h>
#include <mutex>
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

std::string configHome() {
    return envOr("XDG_CONFIG_HOME", AppPaths::home() + "/.config");
}

// GLib reads user-dirs.dirs once per process and keeps it; it is asked to read it again only
// when the home or configuration folder changed since (tests give every case its own home).
// A configuration without the file has no pictures folder, which GLib's reload would not
// forget, so that case is settled here.
std::string userDirsPictures() {
    static std::mutex mutex;
    static std::string loadedFor;
    const std::string config = configHome();
    std::error_code ignored;
    if (!std::filesystem::exists(config + "/user-dirs.dirs", ignored)) return "";
    std::lock_guard lock(mutex);
    const std::string key = AppPaths::home() + '\n' + config;
    if (key != loadedFor) {
        g_reload_user_special_dirs_cache(); // does nothing before the first load
        loadedFor = key;
    }
    const gchar* dir = g_get_user_special_dir(G_USER_DIRECTORY_PICTURES);
    return dir ? dir : "";
}

std::string trimmedSlashes(std::string path) {
    while (path.size() > 1 && path.ends_with('/'))
        path.pop_back();
    return path;
}

} // namespace

std::string AppPaths::home() {
    return envOr("HOME", passwdHome());
}

std::string AppPaths::documentsPath() {
    return envOr("XDG_DATA_HOME", home() + "/.local/share") + "/toonbooth/Documents";
}

std::string AppPaths::config() {
    return configHome() + "/toonbooth";
}

std::string AppPaths::pictures() {
    if (std::string forced = absoluteEnv("XDG_PICTURES_DIR"); !forced.empty()) return forced;
    const std::string named = trimmedSlashes(userDirsPictures());
    // user-dirs.dirs sets a folder to the home itself to switch it off.
    if (!named.empty() && named != trimmedSlashes(home())) return named;
    return home() + "/Pictures";
}

std::string AppPaths::cache() {
    return envOr("XDG_CACHE_HOME", home() + "/.cache");
}

std::string AppPaths::executableFolder() {
    std::error_code code;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", code);
    return code ? "." : exe.parent_path().string();
}
