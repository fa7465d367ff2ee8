#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

// Zeroed pixel memory, null when it can't be had.
std::shared_ptr<uint8_t> allocatePixels(size_t size);
