#include "platform/graphics/UIGraphics.h"

#include <cmath>
#include <vector>

namespace {

struct StackEntry {
    CGContextRef context;
    CGFloat scale = 1;
    bool isImageContext = false;
};

std::vector<StackEntry>& contextStack() {
    thread_local std::vector<StackEntry> stack;
    return stack;
}

size_t pixelsFor(CGFloat points, CGFloat scale) {
    const double pixels = std::ceil(points * scale - 1e-6);
    return pixels > 0 && std::isfinite(pixels) && pixels < 1e9 ? size_t(pixels) : 0;
}

CGContextRef makeImageContext(CGSize size, CGFloat scale) {
    const size_t width = pixelsFor(size.width, scale), height = pixelsFor(size.height, scale);
    if (width == 0 || height == 0) return nullptr;
    CGContextRef context =
        CGBitmapContextCreate(nullptr, width, height, 8, 0, CGColorSpaceCreateDeviceRGB(),
                              kCGImageAlphaPremultipliedFirst | kCGBitmapByteOrder32Little);
    // Points, origin at the top left, y down.
    if (context) context->concatCTM({scale, 0, 0, -scale, 0, double(height)});
    return context;
}

} // namespace

void UIGraphicsBeginImageContextWithOptions(CGSize size, bool, CGFloat scale) {
    if (!(scale > 0) || !std::isfinite(scale)) scale = kUIMainScreenScale;
    // A failed context still takes its place, so that End stays paired with Begin.
    contextStack().push_back({makeImageContext(size, scale), scale, true});
}

void UIGraphicsEndImageContext() {
    auto& stack = contextStack();
    if (!stack.empty() && stack.back().isImageContext) stack.pop_back();
}

CGContextRef UIGraphicsGetCurrentContext() {
    const auto& stack = contextStack();
    return stack.empty() ? nullptr : stack.back().context;
}

std::shared_ptr<UIImage> UIGraphicsGetImageFromCurrentImageContext() {
    const auto& stack = contextStack();
    if (stack.empty() || !stack.back().isImageContext || !stack.back().context) return nullptr;
    return UIImage::imageWithCGImage(stack.back().context->makeImage(), stack.back().scale,
                                     UIImageOrientation::Up);
}

void UIGraphicsPushContext(CGContextRef context) {
    contextStack().push_back({std::move(context), 1, false});
}

void UIGraphicsPopContext() {
    auto& stack = contextStack();
    if (!stack.empty() && !stack.back().isImageContext) stack.pop_back();
}

UIGraphicsImageRenderer::UIGraphicsImageRenderer(CGSize size, UIGraphicsImageRendererFormat format)
    : size_(size), format_(format) {}

std::shared_ptr<UIImage>
UIGraphicsImageRenderer::imageWithActions(const std::function<void(const CGContextRef&)>& actions) const {
    UIGraphicsBeginImageContextWithOptions(size_, format_.opaque, format_.scale);
    const CGContextRef context = UIGraphicsGetCurrentContext();
    if (context && actions) actions(context);
    auto image = UIGraphicsGetImageFromCurrentImageContext();
    UIGraphicsEndImageContext();
    return image;
}
