#include "platform/graphics/UprightDrawing.h"

#include "platform/graphics/CGContext.h"

#include <utility>

CGImageRef drawUpright(const CGImage& stored, UIImageOrientation orientation, size_t width, size_t height) {
    const bool opaque = stored.layout() == CGPixelLayout::XRGB || stored.layout() == CGPixelLayout::Gray;
    const CGContextRef context =
        CGBitmapContextCreate(nullptr, width, height, 8, 0, CGColorSpaceCreateDeviceRGB(),
                              opaque ? kCGImageAlphaNoneSkipFirst : kCGImageAlphaPremultipliedLast);
    if (!context) return nullptr;
    CGSize drawn{CGFloat(width), CGFloat(height)};
    context->concatCTM(UIImageOrientationTransform(orientation, drawn));
    if (UIImageOrientationSwapsSides(orientation)) std::swap(drawn.width, drawn.height);
    context->drawImage(CGRectMake(0, 0, drawn.width, drawn.height), stored);
    return context->makeImage();
}

CGImageRef uprightBitmap(const CGImageRef& stored, UIImageOrientation orientation) {
    if (!stored || orientation == UIImageOrientation::Up) return stored;
    const bool swaps = UIImageOrientationSwapsSides(orientation);
    return drawUpright(*stored, orientation, swaps ? stored->height() : stored->width(),
                       swaps ? stored->width() : stored->height());
}
