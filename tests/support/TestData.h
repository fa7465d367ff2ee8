#pragma once

#include "platform/graphics/UIImage.h"

#include <memory>
#include <string>

// The repository's own test photos live in tests/data. A missing or unreadable fixture throws, so the
// test fails with the file's name instead of crashing on a null image later.
namespace test_data {

// The absolute path of tests/data/<relative>; throws when nothing is there.
std::string path(const std::string& relative);
// A photo of tests/data/exif-orientation, e.g. "Landscape_6" (".jpg" may be given or not).
std::shared_ptr<UIImage> orientationPhoto(const std::string& name);

} // namespace test_data
