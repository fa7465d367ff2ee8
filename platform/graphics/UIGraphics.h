#pragma once

#include "platform/graphics/CGContext.h"
#include "platform/graphics/UIImage.h"

#include <functional>
#include <memory>

// Image contexts live on a per-thread stack. Their user space is in points with the origin at
// the top left, y down; their pixels are BGRA premultiplied. scale 0 means the main screen's.
void UIGraphicsBeginImageContextWithOptions(CGSize size, bool opaque, CGFloat scale);
void UIGraphicsEndImageContext();
// Null when the stack is empty or the top context could not be made.
CGContextRef UIGraphicsGetCurrentContext();
std::shared_ptr<UIImage> UIGraphicsGetImageFromCurrentImageContext();
// Makes any context current (for drawing code that reads the current context).
void UIGraphicsPushContext(CGContextRef context);
void UIGraphicsPopContext();

inline constexpr CGFloat kUIMainScreenScale = 2.0;

struct UIGraphicsImageRendererFormat {
    CGFloat scale = kUIMainScreenScale;
    bool opaque = false;
};

class UIGraphicsImageRenderer {
public:
    explicit UIGraphicsImageRenderer(CGSize size, UIGraphicsImageRendererFormat format = {});
    // Null when the size has no pixels.
    std::shared_ptr<UIImage> imageWithActions(const std::function<void(const CGContextRef&)>& actions) const;

private:
    CGSize size_;
    UIGraphicsImageRendererFormat format_;
};
