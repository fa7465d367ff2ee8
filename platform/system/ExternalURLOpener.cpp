#include "platform/system/ExternalURLOpener.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace {

std::string lowercaseScheme(const std::string& url) {
    auto colon = url.find(':');
    if (colon == std::string::npos) return {};
    std::string scheme = url.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme;
}

bool hasControlCharacters(const std::string& url) {
    return std::any_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
}

} // namespace

std::optional<std::vector<std::string>> ExternalURLOpener::argumentsFor(const std::string& url) {
    static const std::array<std::string, 3> allowed = {"http", "https", "mailto"};
    const std::string scheme = lowercaseScheme(url);
    if (std::find(allowed.begin(), allowed.end(), scheme) == allowed.end()) return std::nullopt;
    if (url.size() <= scheme.size() + 1 || hasControlCharacters(url)) return std::nullopt;
    return std::vector<std::string>{"xdg-open", url};
}

bool ExternalURLOpener::open(const std::string& url) {
    auto arguments = argumentsFor(url);
    return arguments && spawnDetached(*arguments);
}

bool ExternalURLOpener::spawnDetached(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const auto& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    // Reap the child off the main thread so it never lingers as a zombie.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}
