#pragma once

#include "platform/foundation/NSError.h"
#include "platform/foundation/NSURL.h"
#include "platform/foundation/NumberedFileName.h"
#include "platform/foundation/Result.h"
#include "platform/foundation/StagedFile.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

enum class NSSearchPathDirectory { NSDocumentDirectory };
enum class NSSearchPathDomainMask { NSUserDomainMask };

// File system access with the platform's names; failures come back as NSError, never as exceptions.
class FileManager {
public:
    static FileManager& defaultManager();

    std::vector<NSURL>
    URLsForDirectory(NSSearchPathDirectory directory,
                     NSSearchPathDomainMask domain = NSSearchPathDomainMask::NSUserDomainMask);
    bool fileExistsAtPath(const std::string& path, bool* isDirectory = nullptr);
    bool createDirectoryAtPath(const std::string& path, bool withIntermediateDirectories,
                               NSError* error = nullptr);
    // Names of the entries directly inside, hidden ones left out, sorted by name.
    std::optional<std::vector<std::string>> contentsOfDirectoryAtPath(const std::string& path,
                                                                      NSError* error = nullptr);
    // Removes a file, or a folder with everything in it.
    bool removeItemAtPath(const std::string& path, NSError* error = nullptr);
    // Removes a regular file and nothing else: a folder, a link or a device fails and stays.
    bool removeFileAtPath(const std::string& path, NSError* error = nullptr);

    // Writes to a hidden file in the same folder, flushes it and renames it into place.
    Result<void> writeFileAtomically(const std::string& path, std::span<const uint8_t> bytes,
                                     AtomicWriteOptions options = {});
    // Writes a new file, atomically, under the first of names that is free when the file is put in
    // place, and answers its path. A file that is there is never replaced, also not one that
    // another process made a moment ago: that name is passed over for the next.
    Result<std::string> writeNewFile(const NumberedFileName& names, std::span<const uint8_t> bytes);
    // The whole regular file; an error when it is missing, unreadable, not a regular file (a
    // pipe would block) or larger than maxBytes.
    Result<std::vector<uint8_t>> readFile(const std::string& path, size_t maxBytes);
};

// The paths of the Documents directory (tilde already expanded; the flag is kept for familiarity).
std::vector<std::string> NSSearchPathForDirectoriesInDomains(NSSearchPathDirectory directory,
                                                             NSSearchPathDomainMask domain, bool expandTilde);
