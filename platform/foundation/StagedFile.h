#pragma once

#include "platform/foundation/Result.h"

#include <cstdint>
#include <span>
#include <string>

// How a staged file is written.
struct AtomicWriteOptions {
    unsigned mode = 0644;
    // Flushed to disk before and after the rename, so a crash keeps the old file or the new one,
    // and stale staged files of the folder cleared first. Caches that can be made again skip both:
    // their folders are large and a lost entry is only made again.
    bool durable = true;
};

// Bytes written to a hidden file beside their destination, flushed, and only then given their
// real name, so that a crash or a full disk never leaves a half-written file under that name.
// The hidden name is ".<name>.toonbooth-XXXXXX"; a process killed mid-save leaves one behind,
// and the next save into that folder removes ours that are older than a minute.
class StagedFile {
public:
    // Stages bytes for a file named forName in folder (after clearing stale staged files there).
    static Result<StagedFile> write(const std::string& folder, const std::string& forName,
                                    std::span<const uint8_t> bytes, AtomicWriteOptions options = {});

    StagedFile(StagedFile&& other) noexcept;
    StagedFile& operator=(StagedFile&&) = delete;
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;
    // Removes the staged bytes unless they were published.
    ~StagedFile();

    // Gives the bytes the name path, replacing what is there.
    Result<void> replace(const std::string& path);
    // Gives the bytes the name path only while nothing has it, also against other processes;
    // an error with code EEXIST when the name is taken.
    Result<void> publishNew(const std::string& path);

    // Whether a file name is one of our staged files.
    static bool isStagedName(const std::string& name);
    // Removes our staged files in folder that have not changed for a minute: what processes
    // killed mid-save left behind. Anything else is left alone.
    static void removeStale(const std::string& folder);

private:
    explicit StagedFile(std::string path) : path_(std::move(path)) {}

    std::string path_; // empty once published
};
