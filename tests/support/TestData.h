#pragma once

#include "platform/graphics/UIImage.h"

#include <memory>
#include <string>

// The repository's own test photos live in tests/data. A missing or unreadable fixture throws, so the
// test fails with the file's name instead of crashing on a null image later.
namespace test_data {

// The absolute path of tests/data/<relative>; throws when nothing is there.
std::string path(const std::string& relative);
// A photo of tests/data/exif-orientation, e.g. "Landscape_6" (".jpg" may be given or not),
// decoded whole.
std::shared_ptr<UIImage> orientationPhoto(const std::string& name);
// "Landscape_1" stretched to width x height with film grain, so that it compresses like a real
// photo and not like a smooth upscale: XRGB, the same pixels every time.
CGImageRef grainyPhoto(size_t width, size_t height);

} // namespace test_data
