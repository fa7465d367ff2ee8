#pragma once

#include "platform/graphics/CGImage.h"
#include "platform/graphics/UIImage.h"

#include <cstdint>
#include <memory>
#include <vector>

// A one-colour XRGB picture of the given size.
inline std::shared_ptr<UIImage> solidImage(size_t width, size_t height, uint8_t red, uint8_t green,
                                           uint8_t blue) {
    auto pixels = std::make_shared<std::vector<uint8_t>>(width * height * 4);
    for (size_t i = 0; i < width * height; ++i) {
        (*pixels)[i * 4 + 0] = 0xFF;
        (*pixels)[i * 4 + 1] = red;
        (*pixels)[i * 4 + 2] = green;
        (*pixels)[i * 4 + 3] = blue;
    }
    CGImage::Format format{width, height, width * 4, CGPixelLayout::XRGB};
    return UIImage::imageWithCGImage(std::make_shared<const CGImage>(format, std::move(pixels), true));
}
