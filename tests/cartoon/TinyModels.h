#pragma once

#include "tools/make_model/TfliteSchema.h"

#include <cstdint>
#include <vector>

// Small models written for the tests with the same writer as the real one.
namespace tiny_models {

// 1x512x512x3 float32 in, the input times -1 out.
std::vector<uint8_t> negating();
// 1x512x512x3 float32 in, the input resized to height x width out.
std::vector<uint8_t> resizing(int height, int width);
// 1x512x512x3 float32 in, the input reshaped to the given shape out.
std::vector<uint8_t> reshaping(std::vector<int32_t> shape);
// 1x512x512x3 float32 in, the input as 1x3x512x512 (one plane per colour) out.
std::vector<uint8_t> channelsFirst();
// 1x512x512x3 float32 in, the input cast to int32 out.
std::vector<uint8_t> casting();
// A valid input whose convolution does not fit it, so its tensors cannot be allocated.
std::vector<uint8_t> unallocatable();
// An input of the given shape and type that nothing reads; a valid 1x512x512x3 float32 output.
std::vector<uint8_t> withUnusedInput(std::vector<int32_t> shape, tflite_schema::TensorType type);

} // namespace tiny_models
