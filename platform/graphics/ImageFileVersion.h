#pragma once

#include "platform/foundation/Result.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One version of a file: where it is, which file is there and how it was last written. A file
// written again, replaced by another or changed in length is another version, also within one
// second.
struct ImageFileVersion {
    std::string path;
    uint64_t device = 0, inode = 0;
    uint64_t bytes = 0;
    int64_t mtimeNanoseconds = 0;

    int64_t mtimeSeconds() const;
    bool operator==(const ImageFileVersion&) const = default;

    // The version at path now; none for anything but a regular file (gone, a folder, a pipe).
    static std::optional<ImageFileVersion> of(const std::string& path);

    // The file's bytes, at most maxBytes, as long as it is still this version once they are read;
    // an error with code ESTALE when it is not (changed, replaced or gone, before or during the read).
    Result<std::vector<uint8_t>> readBytes(size_t maxBytes) const;
};
