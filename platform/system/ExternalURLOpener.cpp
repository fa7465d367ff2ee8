#include "platform/system/ExternalURLOpener.h"

#include "platform/foundation/ChildProcess.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>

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

Result<void> ExternalURLOpener::open(const std::string& url) {
    auto arguments = argumentsFor(url);
    if (!arguments) return NSError{"Only web and mail links are opened", EINVAL};
    return ChildProcess::spawnDetached(*arguments);
}
