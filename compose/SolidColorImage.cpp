#include "compose/SolidColorImage.h"

#include "platform/graphics/UIGraphics.h"

std::shared_ptr<UIImage> solidColorImage(const UIColor& color, CGSize size) {
    const UIGraphicsImageRenderer renderer(size);
    return renderer.imageWithActions([&](const CGContextRef& context) {
        CGContextSetRGBFillColor(context, color.red(), color.green(), color.blue(), color.alpha());
        CGContextFillRect(context, CGRectMake(0, 0, size.width, size.height));
    });
}
