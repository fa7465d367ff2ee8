#pragma once

#include "platform/foundation/NSDate.h"

#include <optional>
#include <string>

// When the picture in the file was taken: its EXIF DateTimeOriginal (a local time), else the
// file's modification time.
NSDate photoCreationDate(const std::string& path);

// "YYYY:MM:DD HH:MM:SS" as local time; none for anything malformed or out of range.
std::optional<NSDate> dateFromExifText(const std::string& text);
