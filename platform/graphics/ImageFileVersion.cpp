#include "platform/graphics/ImageFileVersion.h"

#include "platform/foundation/FileErrors.h"
#include "platform/foundation/RegularFile.h"

#include <cerrno>
#include <sys/stat.h>

namespace {

constexpr int64_t kNanosecondsPerSecond = 1'000'000'000;

} // namespace

int64_t ImageFileVersion::mtimeSeconds() const {
    // Toward minus infinity, as stat's seconds are.
    const int64_t seconds = mtimeNanoseconds / kNanosecondsPerSecond;
    return mtimeNanoseconds % kNanosecondsPerSecond < 0 ? seconds - 1 : seconds;
}

std::optional<ImageFileVersion> ImageFileVersion::of(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    return ImageFileVersion{path, uint64_t(info.st_dev), uint64_t(info.st_ino), uint64_t(info.st_size),
                            int64_t(info.st_mtim.tv_sec) * kNanosecondsPerSecond + info.st_mtim.tv_nsec};
}

Result<std::vector<uint8_t>> ImageFileVersion::readBytes(size_t maxBytes) const {
    auto bytes = readRegularFile(path, maxBytes);
    if (of(path) != *this)
        return NSError{"The file " + quotedFileName(path) + " changed while it was read", ESTALE};
    return bytes;
}
