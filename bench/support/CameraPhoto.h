#pragma once

#include "platform/graphics/UIImage.h"

#include <memory>
#include <string>

namespace bench_support {

// A test photo of tests/data/exif-orientation (e.g. "Portrait_3") scaled up to a full camera
// frame, 4032 x 3024.
std::shared_ptr<UIImage> cameraPhoto(const std::string& name = "Landscape_1");

} // namespace bench_support
