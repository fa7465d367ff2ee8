#include "platform/foundation/FileErrors.h"

#include <filesystem>
#include <system_error>

std::string quotedFileName(std::string path) {
    while (path.size() > 1 && path.ends_with('/'))
        path.pop_back();
    return "“" + std::filesystem::path(path).filename().string() + "”";
}

NSError systemError(const std::string& what, int code) {
    return {what + ": " + std::generic_category().message(code), code};
}

NSError saveError(const std::string& path, int code) {
    return systemError("The file " + quotedFileName(path) + " couldn’t be saved", code);
}
