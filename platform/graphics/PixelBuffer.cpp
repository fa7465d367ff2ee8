#include "platform/graphics/PixelBuffer.h"

#include <cstdlib>

std::shared_ptr<uint8_t> allocatePixels(size_t size) {
    auto* p = static_cast<uint8_t*>(std::calloc(size ? size : 1, 1));
    return p ? std::shared_ptr<uint8_t>(p, [](uint8_t* q) { std::free(q); }) : nullptr;
}
