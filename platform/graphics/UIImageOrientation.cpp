#include "platform/graphics/UIImageOrientation.h"

#include <numbers>

bool UIImageOrientationSwapsSides(UIImageOrientation orientation) {
    switch (orientation) {
    case UIImageOrientation::Left:
    case UIImageOrientation::Right:
    case UIImageOrientation::LeftMirrored:
    case UIImageOrientation::RightMirrored:
        return true;
    default:
        return false;
    }
}

CGSize UIImageOrientationSwappedSize(CGSize size, UIImageOrientation orientation) {
    return UIImageOrientationSwapsSides(orientation) ? CGSize{size.height, size.width} : size;
}

CGAffineTransform UIImageOrientationTransform(UIImageOrientation orientation, CGSize displayed) {
    const CGFloat w = displayed.width, h = displayed.height;
    constexpr CGFloat pi = std::numbers::pi;
    CGAffineTransform t = CGAffineTransformIdentity;
    switch (orientation) {
    case UIImageOrientation::Up:
        return t;
    case UIImageOrientation::Down:
        return CGAffineTransformRotate(CGAffineTransformTranslate(t, w, h), pi);
    case UIImageOrientation::Left:
        return CGAffineTransformRotate(CGAffineTransformTranslate(t, w, 0), pi / 2);
    case UIImageOrientation::Right:
        return CGAffineTransformRotate(CGAffineTransformTranslate(t, 0, h), -pi / 2);
    case UIImageOrientation::UpMirrored:
        return CGAffineTransformScale(CGAffineTransformTranslate(t, w, 0), -1, 1);
    case UIImageOrientation::DownMirrored:
        return CGAffineTransformScale(CGAffineTransformTranslate(t, 0, h), 1, -1);
    case UIImageOrientation::LeftMirrored:
        t = CGAffineTransformRotate(CGAffineTransformTranslate(t, w, 0), pi / 2);
        return CGAffineTransformScale(CGAffineTransformTranslate(t, h, 0), -1, 1);
    case UIImageOrientation::RightMirrored:
        t = CGAffineTransformRotate(CGAffineTransformTranslate(t, 0, h), -pi / 2);
        return CGAffineTransformScale(CGAffineTransformTranslate(t, h, 0), -1, 1);
    }
    return t;
}
