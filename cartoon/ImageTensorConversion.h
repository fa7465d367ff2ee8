#pragma once

#include "platform/graphics/CGImage.h"
#include "platform/graphics/UIImage.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

// The model's input: width x height RGB float32 values in -1..1, native byte order, drawn from
// the bitmap as the photo with that orientation (raw UIImageOrientation value) displays it,
// stretched to fill the square.
std::optional<std::vector<uint8_t>> imageToInputData(const CGImageRef& image, int width, int height,
                                                     int orientation);

// One float32 per whole group of four bytes.
std::vector<float> floatArray(std::span<const uint8_t> data);

// The model's output (at least width x height x 3 float32 values) as an image of the given
// size in points, scale 1; null when the output is short or a bitmap cannot be made.
std::shared_ptr<UIImage> outputDataToImage(std::span<const uint8_t> data, int width, int height,
                                           double imageWidth, double imageHeight);

// The image redrawn at high quality into width x height pixels (truncated toward zero).
CGImageRef resizedCGImage(const CGImageRef& image, double width, double height);
