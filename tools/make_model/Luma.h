#pragma once

#include <array>

// BT.601 luma weights of r, g, b: the luminance that every stage of the cartoon model works with.
inline constexpr std::array<float, 3> kLuma = {0.299f, 0.587f, 0.114f};
