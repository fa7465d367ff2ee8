#include "platform/host/SdlWindowIcon.h"

#include "platform/graphics/CGContext.h"
#include "platform/graphics/PixelConversion.h"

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
    for (size_t y = 0; y < height; ++y)
        unpremultiplyRGBARow(source + y * sourceStride,
                             static_cast<uint8_t*>(surface->pixels) + y * size_t(surface->pitch), width);
    return surface;
}
