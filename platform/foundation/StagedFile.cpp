#include "platform/foundation/StagedFile.h"

#include "platform/foundation/DescriptorWrite.h"
#include "platform/foundation/FileErrors.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::string_view kMarker = ".toonbooth-";
constexpr std::string_view kRandomPart = "XXXXXX";
// Longer than any save takes, so that another running copy's file in progress is never taken.
constexpr time_t kStaleSeconds = 60;

// The errno of the first failure, or 0; the descriptor is closed either way.
int fillAndClose(int fd, std::span<const uint8_t> bytes, const AtomicWriteOptions& options) {
    int code = ::fchmod(fd, options.mode) != 0 ? errno : writeFully(fd, bytes);
    if (code == 0 && options.durable && ::fsync(fd) != 0) code = errno;
    if (::close(fd) != 0 && code == 0) code = errno;
    return code;
}

bool isStale(int folder, const char* name, time_t now) {
    struct stat info {};
    if (::fstatat(folder, name, &info, AT_SYMLINK_NOFOLLOW) != 0) return false;
    return S_ISREG(info.st_mode) && info.st_uid == ::geteuid() && now - info.st_mtime >= kStaleSeconds;
}

} // namespace

Result<StagedFile> StagedFile::write(const std::string& folder, const std::string& forName,
                                     std::span<const uint8_t> bytes, AtomicWriteOptions options) {
    if (options.durable) removeStale(folder);
    std::string path = folder + "/." + forName + std::string(kMarker) + std::string(kRandomPart);
    const int fd = ::mkostemp(path.data(), O_CLOEXEC);
    if (fd < 0) return saveError(forName, errno);
    StagedFile staged(std::move(path));
    if (const int code = fillAndClose(fd, bytes, options)) return saveError(forName, code);
    return staged;
}

StagedFile::StagedFile(StagedFile&& other) noexcept : path_(std::move(other.path_)) {
    other.path_.clear();
}

StagedFile::~StagedFile() {
    if (!path_.empty()) ::unlink(path_.c_str());
}

Result<void> StagedFile::replace(const std::string& path) {
    if (::rename(path_.c_str(), path.c_str()) != 0) return saveError(path, errno);
    path_.clear();
    return {};
}

Result<void> StagedFile::publishNew(const std::string& path) {
    if (::renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0) {
        path_.clear();
        return {};
    }
    int code = errno;
    if (code == EINVAL || code == ENOSYS) {
        // A file system without RENAME_NOREPLACE: a hard link refuses a taken name just as well.
        if (::link(path_.c_str(), path.c_str()) == 0) {
            ::unlink(path_.c_str());
            path_.clear();
            return {};
        }
        code = errno;
    }
    return saveError(path, code);
}

bool StagedFile::isStagedName(const std::string& name) {
    const size_t tail = kMarker.size() + kRandomPart.size();
    if (name.size() < 2 + tail || name[0] != '.') return false;
    const std::string_view end = std::string_view(name).substr(name.size() - tail);
    return end.starts_with(kMarker) && std::all_of(end.begin() + kMarker.size(), end.end(),
                                                   [](unsigned char c) { return std::isalnum(c) != 0; });
}

void StagedFile::removeStale(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    const time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(dir)) {
        if (isStagedName(entry->d_name) && isStale(::dirfd(dir), entry->d_name, now))
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}
