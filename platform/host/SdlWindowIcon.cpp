#include "platform/host/SdlWindowIcon.h"

#include "platform/graphics/CGContext.h"

#include <algorithm>

namespace {

uint8_t unpremultiplied(uint8_t component, uint8_t alpha) {
    return uint8_t(std::min(255, (component * 255 + alpha / 2) / alpha));
}

} // namespace

SdlSurfacePtr makeSdlIconSurface(const CGImageRef& image) {
    if (!image) return nullptr;
    const size_t width = image->width(), height = image->height();
    // Drawn into premultiplied R G B A first, whatever the image's own layout.
    auto context = CGBitmapContextCreate(nullptr, width, height, 8, 0, CGColorSpaceCreateDeviceRGB(),
                                         kCGImageAlphaPremultipliedLast);
    if (!context) return nullptr;
    CGContextDrawImage(context, CGRectMake(0, 0, CGFloat(width), CGFloat(height)), image);
    SdlSurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, int(width), int(height), 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) return nullptr;
    const auto* source = static_cast<const uint8_t*>(CGBitmapContextGetData(context));
    const size_t sourceStride = CGBitmapContextGetBytesPerRow(context);
    for (size_t y = 0; y < height; ++y) {
        const uint8_t* from = source + y * sourceStride;
        auto* to = static_cast<uint8_t*>(surface->pixels) + y * size_t(surface->pitch);
        for (size_t x = 0; x < width; ++x, from += 4, to += 4) {
            const uint8_t alpha = from[3];
            for (int c = 0; c < 3; ++c)
                to[c] = alpha ? unpremultiplied(from[c], alpha) : 0;
            to[3] = alpha;
        }
    }
    return surface;
}
