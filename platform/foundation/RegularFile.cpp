#include "platform/foundation/RegularFile.h"

#include "platform/foundation/FileErrors.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

NSError openError(const std::string& path, int code) {
    return systemError("The file " + quotedFileName(path) + " couldn’t be opened", code);
}

} // namespace

Result<RegularFile> RegularFile::open(const std::string& path) {
    // O_NONBLOCK keeps open() itself from waiting for a FIFO's writer or a device; it is cleared
    // again once the file is known to be regular.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return openError(path, errno);
    struct stat info {};
    int code = 0;
    if (::fstat(fd, &info) != 0)
        code = errno;
    else if (!S_ISREG(info.st_mode))
        code = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
    else if (const int flags = ::fcntl(fd, F_GETFL);
             flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0)
        code = errno;
    if (code != 0) {
        ::close(fd);
        if (code == EINVAL)
            return NSError{"The file " + quotedFileName(path) + " couldn’t be opened: not a regular file",
                           EINVAL};
        return openError(path, code);
    }
    return RegularFile(fd, static_cast<uint64_t>(info.st_size), path);
}

RegularFile::RegularFile(RegularFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), size_(other.size_), path_(std::move(other.path_)) {}

RegularFile& RegularFile::operator=(RegularFile&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        size_ = other.size_;
        path_ = std::move(other.path_);
    }
    return *this;
}

RegularFile::~RegularFile() {
    if (fd_ >= 0) ::close(fd_);
}

Result<size_t> RegularFile::read(std::span<uint8_t> buffer) {
    for (;;) {
        const ssize_t got = ::read(fd_, buffer.data(), buffer.size());
        if (got >= 0) return static_cast<size_t>(got);
        if (errno != EINTR)
            return systemError("The file " + quotedFileName(path_) + " couldn’t be read", errno);
    }
}

Result<std::vector<uint8_t>> RegularFile::readAll(size_t maxBytes) {
    std::vector<uint8_t> bytes;
    // The size seen at open is only a hint: the file may have changed since.
    bytes.reserve(static_cast<size_t>(std::min<uint64_t>(size_, maxBytes)));
    uint8_t chunk[65536];
    for (;;) {
        auto got = read(chunk);
        if (!got) return got.error();
        if (*got == 0) return bytes;
        if (bytes.size() + *got > maxBytes)
            return systemError("The file " + quotedFileName(path_) + " couldn’t be read", EFBIG);
        bytes.insert(bytes.end(), chunk, chunk + *got);
    }
}

Result<std::vector<uint8_t>> readRegularFile(const std::string& path, size_t maxBytes) {
    auto file = RegularFile::open(path);
    if (!file) return file.error();
    return file->readAll(maxBytes);
}
