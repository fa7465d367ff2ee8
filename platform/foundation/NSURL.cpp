#include "platform/foundation/NSURL.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace {

bool keptAsIs(unsigned char c) {
    return std::isalnum(c) ||
           std::string_view("-._~/!$&'()*+,;=:@").find(static_cast<char>(c)) != std::string_view::npos;
}

std::string percentEncode(const std::string& text) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (keptAsIs(c)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

std::string percentDecode(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        int high = i + 2 < text.size() && text[i] == '%' ? hexValue(text[i + 1]) : -1;
        int low = high >= 0 ? hexValue(text[i + 2]) : -1;
        if (low >= 0) {
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Length of a valid scheme before ':', or 0.
size_t schemeLength(std::string_view text) {
    size_t colon = text.find(':');
    if (colon == 0 || colon == std::string_view::npos || !std::isalpha(static_cast<unsigned char>(text[0])))
        return 0;
    bool valid = std::all_of(text.begin(), text.begin() + colon, [](unsigned char c) {
        return std::isalnum(c) || c == '+' || c == '-' || c == '.';
    });
    return valid ? colon : 0;
}

// [begin, end) of the path part: after the scheme and authority, before the query or fragment.
std::pair<size_t, size_t> pathRange(std::string_view text) {
    size_t begin = schemeLength(text) + 1;
    if (text.substr(begin).starts_with("//")) begin = std::min(text.find('/', begin + 2), text.size());
    size_t end = std::min(text.find_first_of("?#", begin), text.size());
    return {std::min(begin, end), end};
}

} // namespace

NSURL NSURL::fileURLWithPath(std::string path) {
    std::error_code ignored;
    std::string absolute = std::filesystem::absolute(path, ignored).string();
    return NSURL("file://" + percentEncode(absolute.empty() ? path : absolute));
}

std::optional<NSURL> NSURL::URLWithString(const std::string& text) {
    bool printable =
        std::all_of(text.begin(), text.end(), [](unsigned char c) { return c > ' ' && c != 0x7f; });
    if (!printable || schemeLength(text) == 0) return std::nullopt;
    return NSURL(text);
}

std::string NSURL::scheme() const {
    std::string scheme = text_.substr(0, schemeLength(text_));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return scheme;
}

std::string NSURL::path() const {
    auto [begin, end] = pathRange(text_);
    std::string path = percentDecode(std::string_view(text_).substr(begin, end - begin));
    if (path.size() > 1 && path.ends_with('/')) path.pop_back();
    return path;
}

std::string NSURL::lastPathComponent() const {
    std::string path = this->path();
    size_t slash = path.rfind('/');
    return slash == std::string::npos || path.size() == 1 ? path : path.substr(slash + 1);
}

NSURL NSURL::URLByAppendingPathComponent(const std::string& component) const {
    size_t end = pathRange(text_).second;
    std::string separator = text_.substr(0, end).ends_with('/') ? "" : "/";
    return NSURL(text_.substr(0, end) + separator + percentEncode(component) + text_.substr(end));
}
