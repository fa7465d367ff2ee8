#include "platform/ui/views/UIColor.h"

#include <algorithm>

namespace {
CGFloat clamp01(CGFloat v) {
    return std::clamp(v, 0.0, 1.0);
}
} // namespace

UIColor UIColor::colorWithRed(CGFloat red, CGFloat green, CGFloat blue, CGFloat alpha) {
    return {clamp01(red), clamp01(green), clamp01(blue), clamp01(alpha)};
}

UIColor UIColor::colorWithWhite(CGFloat white, CGFloat alpha) {
    return colorWithRed(white, white, white, alpha);
}

UIColor UIColor::colorWithRGB255(int red, int green, int blue, CGFloat alpha) {
    return colorWithRed(red / 255.0, green / 255.0, blue / 255.0, alpha);
}

UIColor UIColor::interpolatedTo(const UIColor& other, CGFloat t) const {
    auto mix = [t](CGFloat a, CGFloat b) { return a + (b - a) * t; };
    return {mix(red_, other.red_), mix(green_, other.green_), mix(blue_, other.blue_),
            mix(alpha_, other.alpha_)};
}

void UIColor::setSource(cairo_t* cr, CGFloat extraAlpha) const {
    cairo_set_source_rgba(cr, red_, green_, blue_, alpha_ * extraAlpha);
}
