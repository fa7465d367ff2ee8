#pragma once

#include <cstdint>
#include <vector>

namespace test_data {

// The JPEG with an EXIF block holding DateTimeOriginal ("YYYY:MM:DD HH:MM:SS"), inserted right
// after the start marker, as cameras write it.
std::vector<uint8_t> withDateTimeOriginal(std::vector<uint8_t> jpeg, const char* taken);

} // namespace test_data
