#pragma once

#include "platform/graphics/CGGeometry.h"

#include <cairo.h>

// A straight (not premultiplied) sRGB colour, components 0..1. A value: copy it freely.
class UIColor {
public:
    constexpr UIColor() = default;
    constexpr UIColor(CGFloat red, CGFloat green, CGFloat blue, CGFloat alpha)
        : red_(red), green_(green), blue_(blue), alpha_(alpha) {}

    static UIColor colorWithRed(CGFloat red, CGFloat green, CGFloat blue, CGFloat alpha);
    static UIColor colorWithWhite(CGFloat white, CGFloat alpha);
    // 0..255 components, as design tools give them.
    static UIColor colorWithRGB255(int red, int green, int blue, CGFloat alpha = 1.0);

    static UIColor clearColor() { return {0, 0, 0, 0}; }
    static UIColor blackColor() { return {0, 0, 0, 1}; }
    static UIColor whiteColor() { return {1, 1, 1, 1}; }
    static UIColor grayColor() { return {0.5, 0.5, 0.5, 1}; }
    static UIColor lightGrayColor() { return {2.0 / 3.0, 2.0 / 3.0, 2.0 / 3.0, 1}; }
    static UIColor darkGrayColor() { return {1.0 / 3.0, 1.0 / 3.0, 1.0 / 3.0, 1}; }
    static UIColor redColor() { return {1, 0, 0, 1}; }
    static UIColor blueColor() { return {0, 0, 1, 1}; }
    static UIColor systemBlueColor() { return {0, 122.0 / 255.0, 1, 1}; }

    CGFloat red() const { return red_; }
    CGFloat green() const { return green_; }
    CGFloat blue() const { return blue_; }
    CGFloat alpha() const { return alpha_; }
    bool isClear() const { return alpha_ <= 0; }

    UIColor colorWithAlphaComponent(CGFloat alpha) const { return {red_, green_, blue_, alpha}; }
    // Component-wise blend, t = 0 gives this colour, t = 1 gives other.
    UIColor interpolatedTo(const UIColor& other, CGFloat t) const;
    // Sets the colour as Cairo's source, its alpha multiplied by extraAlpha.
    void setSource(cairo_t* cr, CGFloat extraAlpha = 1.0) const;

    bool operator==(const UIColor&) const = default;

private:
    CGFloat red_ = 0, green_ = 0, blue_ = 0, alpha_ = 0;
};
