#pragma once

#include "platform/graphics/CGImage.h"

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

// PNG files that carry key/value text (tEXt chunks) beside the picture, as thumbnail caches
// use them. Written for speed over size: they are read back far more often than written.

using PngText = std::map<std::string, std::string>;

// XRGB pictures as RGB, RGBA premultiplied ones as straight RGBA; none for other layouts.
std::optional<std::vector<uint8_t>> encodePngWithText(const CGImage& image, const PngText& text);

// The text of the chunks before the image data, with the picture's size; none for anything
// that is not a readable PNG header.
struct PngTextHeader {
    size_t width = 0, height = 0;
    PngText text;
};
std::optional<PngTextHeader> readPngTextHeader(std::span<const uint8_t> bytes);
