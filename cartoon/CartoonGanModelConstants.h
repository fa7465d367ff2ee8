#pragma once

#include "platform/graphics/CGGeometry.h"

#include <string>

inline const std::string modelFileName = "cartoongan_int8";
inline const std::string modelFileExtension = "tflite";
// The model's picture size; also the drawing square of the input conversion.
inline constexpr CGSize modelInputSize{512.0, 512.0};
