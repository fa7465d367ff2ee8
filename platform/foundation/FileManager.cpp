#include "platform/foundation/FileManager.h"

#include "platform/foundation/AppPaths.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string quotedName(std::string path) {
    while (path.size() > 1 && path.ends_with('/'))
        path.pop_back();
    return "“" + fs::path(path).filename().string() + "”";
}

NSError errnoError(const std::string& what, int code) {
    return {what + ": " + std::generic_category().message(code)};
}

bool fail(NSError* error, NSError value) {
    if (error) *error = std::move(value);
    return false;
}

bool writeAll(int fd, std::span<const uint8_t> bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written == 0) errno = EIO;
        if (written <= 0) return false;
        bytes = bytes.subspan(static_cast<size_t>(written));
    }
    return true;
}

// The errno of the first failure, or 0; the descriptor is closed either way.
int fillAndClose(int fd, std::span<const uint8_t> bytes, const AtomicWriteOptions& options) {
    int code = 0;
    if (::fchmod(fd, options.mode) != 0 || !writeAll(fd, bytes) || (options.durable && ::fsync(fd) != 0))
        code = errno;
    if (::close(fd) != 0 && code == 0) code = errno;
    return code;
}

// Makes the rename itself survive a crash.
void syncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

FileManager& FileManager::defaultManager() {
    static FileManager manager;
    return manager;
}

std::vector<NSURL> FileManager::URLsForDirectory(NSSearchPathDirectory, NSSearchPathDomainMask) {
    return {NSURL::fileURLWithPath(AppPaths::documents())};
}

bool FileManager::fileExistsAtPath(const std::string& path, bool* isDirectory) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return false;
    if (isDirectory) *isDirectory = S_ISDIR(info.st_mode);
    return true;
}

std::string FileManager::firstUnusedPath(const std::string& stem, const std::string& extension,
                                         const std::string& separator, int firstNumber) {
    std::string path = stem + extension;
    for (int n = firstNumber; fileExistsAtPath(path); ++n)
        path = stem + separator + std::to_string(n) + extension;
    return path;
}

bool FileManager::createDirectoryAtPath(const std::string& path, bool withIntermediateDirectories,
                                        NSError* error) {
    std::string what = "The folder " + quotedName(path) + " couldn’t be created";
    if (!withIntermediateDirectories)
        return ::mkdir(path.c_str(), 0777) == 0 || fail(error, errnoError(what, errno));
    bool isDirectory = false;
    if (fileExistsAtPath(path, &isDirectory)) return isDirectory || fail(error, errnoError(what, EEXIST));
    std::error_code code;
    fs::create_directories(path, code);
    return !code || fail(error, {what + ": " + code.message()});
}

std::optional<std::vector<std::string>> FileManager::contentsOfDirectoryAtPath(const std::string& path,
                                                                               NSError* error) {
    std::error_code code;
    fs::directory_iterator entries(path, code);
    std::vector<std::string> names;
    for (; !code && entries != fs::directory_iterator(); entries.increment(code)) {
        std::string name = entries->path().filename().string();
        if (!name.starts_with(".")) names.push_back(std::move(name));
    }
    if (code) {
        fail(error, {"The folder " + quotedName(path) + " couldn’t be opened: " + code.message()});
        return std::nullopt;
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool FileManager::removeItemAtPath(const std::string& path, NSError* error) {
    std::string what = quotedName(path) + " couldn’t be removed";
    std::error_code code;
    if (!fs::exists(fs::symlink_status(path, code))) return fail(error, errnoError(what, ENOENT));
    fs::remove_all(path, code);
    return !code || fail(error, {what + ": " + code.message()});
}

bool FileManager::removeFileAtPath(const std::string& path, NSError* error) {
    const std::string what = quotedName(path) + " couldn’t be removed";
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return fail(error, errnoError(what, errno));
    if (!S_ISREG(info.st_mode)) return fail(error, {what + ": it is not a file"});
    // unlink never removes a folder, also not one put there since the look.
    return ::unlink(path.c_str()) == 0 || fail(error, errnoError(what, errno));
}

std::optional<NSError> FileManager::writeFileAtomically(const std::string& path,
                                                        std::span<const uint8_t> bytes,
                                                        AtomicWriteOptions options) {
    fs::path target(path);
    fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::string temp = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    std::string what = "The file " + quotedName(path) + " couldn’t be saved";
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return errnoError(what, errno);
    int code = fillAndClose(fd, bytes, options);
    if (code == 0 && ::rename(temp.c_str(), path.c_str()) != 0) code = errno;
    if (code != 0) {
        ::unlink(temp.c_str());
        return errnoError(what, code);
    }
    if (options.durable) syncFolder(folder);
    return std::nullopt;
}

std::optional<std::vector<uint8_t>> FileManager::readFile(const std::string& path, size_t maxBytes) {
    // Non-blocking, so that opening a pipe does not wait for a writer.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || uint64_t(info.st_size) > maxBytes) {
        ::close(fd);
        return std::nullopt;
    }
    // Sized by the file, which may still grow while it is read: what comes past that is appended.
    std::vector<uint8_t> bytes(static_cast<size_t>(info.st_size));
    size_t filled = 0;
    ssize_t got = 0;
    uint8_t chunk[65536];
    while (filled <= maxBytes) {
        const bool inPlace = filled < bytes.size();
        got = inPlace ? ::read(fd, bytes.data() + filled, bytes.size() - filled)
                      : ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        if (!inPlace) bytes.insert(bytes.end(), chunk, chunk + got);
        filled += static_cast<size_t>(got);
    }
    ::close(fd);
    if (got != 0 || filled > maxBytes) return std::nullopt;
    bytes.resize(filled);
    return bytes;
}

std::vector<std::string> NSSearchPathForDirectoriesInDomains(NSSearchPathDirectory, NSSearchPathDomainMask,
                                                             bool) {
    return {AppPaths::documents()};
}
