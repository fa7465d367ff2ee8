#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

// Zeroed pixel memory, null when it can't be had. Large buffers come straight from the kernel,
// aligned for transparent huge pages: a fresh photo-sized bitmap otherwise spends much of its
// first fill in 4 KB page faults.
std::shared_ptr<uint8_t> allocatePixels(size_t size);
