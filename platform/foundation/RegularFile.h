#pragma once

#include "platform/foundation/Result.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// A file opened for reading only when it is a regular file. Every reader of pictures, resources,
// settings and models goes through here: a FIFO or device node in place of a file would block
// open() or read() for ever, so anything but a regular file is refused at once.
class RegularFile {
public:
    static Result<RegularFile> open(const std::string& path);

    RegularFile(RegularFile&& other) noexcept;
    RegularFile& operator=(RegularFile&& other) noexcept;
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;
    ~RegularFile();

    // Up to buffer.size() bytes from where the last read ended; 0 at the end of the file.
    Result<size_t> read(std::span<uint8_t> buffer);
    // The rest of the file; an error when it holds more than maxBytes.
    Result<std::vector<uint8_t>> readAll(size_t maxBytes);

private:
    RegularFile(int fd, uint64_t size, std::string path) : fd_(fd), size_(size), path_(std::move(path)) {}

    int fd_ = -1;
    uint64_t size_ = 0; // when it was opened
    std::string path_;
};

// The whole regular file at path, at most maxBytes.
Result<std::vector<uint8_t>> readRegularFile(const std::string& path, size_t maxBytes);
