#include "FullDisk.h"

#include <atomic>
#include <cerrno>
#include <dlfcn.h>
#include <string_view>
#include <sys/stat.h>

namespace {

std::atomic<bool> full{false};

bool isDocuments(std::string_view path) {
    while (path.size() > 1 && path.ends_with('/'))
        path.remove_suffix(1);
    return path.ends_with("/toonbooth/Documents");
}

} // namespace

void FullDisk::fill() {
    full = true;
}

void FullDisk::clear() {
    full = false;
}

// Stands in front of the C library's own function, for this program and the libraries it uses.
extern "C" int mkdir(const char* path, mode_t mode) {
    if (full && isDocuments(path)) {
        errno = ENOSPC;
        return -1;
    }
    using Make = int (*)(const char*, mode_t);
    static const auto library = reinterpret_cast<Make>(dlsym(RTLD_NEXT, "mkdir"));
    return library ? library(path, mode) : -1;
}
