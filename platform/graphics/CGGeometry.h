#pragma once

#include <algorithm>

using CGFloat = double;

struct CGPoint {
    CGFloat x = 0;
    CGFloat y = 0;
    bool operator==(const CGPoint&) const = default;
};

struct CGSize {
    CGFloat width = 0;
    CGFloat height = 0;
    bool operator==(const CGSize&) const = default;
};

struct CGRect {
    CGPoint origin;
    CGSize size;
    bool operator==(const CGRect&) const = default;
};

inline constexpr CGPoint CGPointZero{};
inline constexpr CGSize CGSizeZero{};
inline constexpr CGRect CGRectZero{};

inline constexpr CGPoint CGPointMake(CGFloat x, CGFloat y) {
    return {x, y};
}
inline constexpr CGSize CGSizeMake(CGFloat width, CGFloat height) {
    return {width, height};
}
inline constexpr CGRect CGRectMake(CGFloat x, CGFloat y, CGFloat width, CGFloat height) {
    return {{x, y}, {width, height}};
}

// Rectangles may have negative sizes; these read them as the area they cover.
inline CGFloat CGRectGetMinX(const CGRect& r) {
    return std::min(r.origin.x, r.origin.x + r.size.width);
}
inline CGFloat CGRectGetMaxX(const CGRect& r) {
    return std::max(r.origin.x, r.origin.x + r.size.width);
}
inline CGFloat CGRectGetMinY(const CGRect& r) {
    return std::min(r.origin.y, r.origin.y + r.size.height);
}
inline CGFloat CGRectGetMaxY(const CGRect& r) {
    return std::max(r.origin.y, r.origin.y + r.size.height);
}
inline CGFloat CGRectGetMidX(const CGRect& r) {
    return r.origin.x + r.size.width / 2;
}
inline CGFloat CGRectGetMidY(const CGRect& r) {
    return r.origin.y + r.size.height / 2;
}
inline CGFloat CGRectGetWidth(const CGRect& r) {
    return CGRectGetMaxX(r) - CGRectGetMinX(r);
}
inline CGFloat CGRectGetHeight(const CGRect& r) {
    return CGRectGetMaxY(r) - CGRectGetMinY(r);
}
inline bool CGRectIsEmpty(const CGRect& r) {
    return r.size.width == 0 || r.size.height == 0;
}
inline bool CGRectContainsPoint(const CGRect& r, CGPoint p) {
    return p.x >= CGRectGetMinX(r) && p.x < CGRectGetMaxX(r) && p.y >= CGRectGetMinY(r) &&
           p.y < CGRectGetMaxY(r);
}
inline bool CGRectEqualToRect(const CGRect& a, const CGRect& b) {
    return a == b;
}
inline bool CGSizeEqualToSize(const CGSize& a, const CGSize& b) {
    return a == b;
}
inline bool CGPointEqualToPoint(const CGPoint& a, const CGPoint& b) {
    return a == b;
}
