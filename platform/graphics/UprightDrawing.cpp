#include "platform/graphics/UprightDrawing.h"

#include "platform/graphics/CGContext.h"
#include "platform/graphics/PixelLayout.h"

CGImageRef drawUpright(const CGImage& stored, UIImageOrientation orientation, size_t width, size_t height) {
    const CGContextRef context = CGBitmapContextCreate(
        nullptr, width, height, 8, 0, CGColorSpaceCreateDeviceRGB(),
        isOpaque(stored.layout()) ? kCGImageAlphaNoneSkipFirst : kCGImageAlphaPremultipliedLast);
    if (!context) return nullptr;
    const CGSize displayed{CGFloat(width), CGFloat(height)};
    context->concatCTM(UIImageOrientationTransform(orientation, displayed));
    const CGSize drawn = UIImageOrientationSwappedSize(displayed, orientation);
    context->drawImage(CGRectMake(0, 0, drawn.width, drawn.height), stored);
    return context->makeImage();
}

CGImageRef uprightBitmap(const CGImageRef& stored, UIImageOrientation orientation) {
    if (!stored || orientation == UIImageOrientation::Up) return stored;
    const CGSize shown =
        UIImageOrientationSwappedSize({CGFloat(stored->width()), CGFloat(stored->height())}, orientation);
    return drawUpright(*stored, orientation, size_t(shown.width), size_t(shown.height));
}
