#pragma once

#include <cstdint>
#include <span>

// Writes every byte to fd, going on after interrupted and partial writes. 0, or the errno of the
// failure (EIO when the system took nothing without saying why).
int writeFully(int fd, std::span<const uint8_t> bytes);
