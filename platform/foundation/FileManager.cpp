#include "platform/foundation/FileManager.h"

#include "platform/foundation/AppContainer.h"
#include "platform/foundation/FileErrors.h"
#include "platform/foundation/RegularFile.h"
#include "platform/foundation/StagedFile.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

bool fail(NSError* error, NSError value) {
    if (error) *error = std::move(value);
    return false;
}

// Far more than saves in one second ever need; keeps a folder full of taken names from looping.
constexpr int kMaxNameChoices = 100'000;

fs::path folderOf(const std::string& path) {
    const fs::path target(path);
    return target.has_parent_path() ? target.parent_path() : fs::path(".");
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
    return {NSURL::fileURLWithPath(AppContainer::current()->documents())};
}

bool FileManager::fileExistsAtPath(const std::string& path, bool* isDirectory) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return false;
    if (isDirectory) *isDirectory = S_ISDIR(info.st_mode);
    return true;
}

bool FileManager::createDirectoryAtPath(const std::string& path, bool withIntermediateDirectories,
                                        NSError* error) {
    std::string what = "The folder " + quotedFileName(path) + " couldn’t be created";
    if (!withIntermediateDirectories)
        return ::mkdir(path.c_str(), 0777) == 0 || fail(error, systemError(what, errno));
    bool isDirectory = false;
    if (fileExistsAtPath(path, &isDirectory)) return isDirectory || fail(error, systemError(what, EEXIST));
    std::error_code code;
    fs::create_directories(path, code);
    return !code || fail(error, systemError(what, code.value()));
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
        fail(error, systemError("The folder " + quotedFileName(path) + " couldn’t be opened", code.value()));
        return std::nullopt;
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool FileManager::removeItemAtPath(const std::string& path, NSError* error) {
    std::string what = quotedFileName(path) + " couldn’t be removed";
    std::error_code code;
    if (!fs::exists(fs::symlink_status(path, code))) return fail(error, systemError(what, ENOENT));
    fs::remove_all(path, code);
    return !code || fail(error, systemError(what, code.value()));
}

bool FileManager::removeFileAtPath(const std::string& path, NSError* error) {
    const std::string what = quotedFileName(path) + " couldn’t be removed";
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return fail(error, systemError(what, errno));
    if (!S_ISREG(info.st_mode)) return fail(error, {what + ": it is not a file"});
    // unlink never removes a folder, also not one put there since the look.
    return ::unlink(path.c_str()) == 0 || fail(error, systemError(what, errno));
}

Result<void> FileManager::writeFileAtomically(const std::string& path, std::span<const uint8_t> bytes,
                                              AtomicWriteOptions options) {
    const fs::path folder = folderOf(path);
    auto staged = StagedFile::write(folder, fs::path(path).filename(), bytes, options);
    if (!staged) return staged.error();
    if (auto replaced = staged->replace(path); !replaced) return replaced;
    if (options.durable) syncFolder(folder);
    return {};
}

Result<std::string> FileManager::writeNewFile(const NumberedFileName& names, std::span<const uint8_t> bytes) {
    const std::string plain = names.at(0);
    const fs::path folder = folderOf(plain);
    auto staged = StagedFile::write(folder, fs::path(plain).filename(), bytes);
    if (!staged) return staged.error();
    for (int choice = 0; choice < kMaxNameChoices; ++choice) {
        std::string path = names.at(choice);
        auto published = staged->publishNew(path);
        if (published) {
            syncFolder(folder);
            return path;
        }
        if (published.error().code != EEXIST) return published.error();
    }
    return saveError(plain, EEXIST);
}

Result<std::vector<uint8_t>> FileManager::readFile(const std::string& path, size_t maxBytes) {
    return readRegularFile(path, maxBytes);
}

std::vector<std::string> NSSearchPathForDirectoriesInDomains(NSSearchPathDirectory, NSSearchPathDomainMask,
                                                             bool) {
    return {AppContainer::current()->documents()};
}
