#include "platform/picker/SquareCropGeometry.h"

#include <algorithm>
#include <cmath>

SquareCropGeometry::SquareCropGeometry(CGSize picture, CGRect square) : picture_(picture), square_(square) {
    scale_ = minimumScale();
    origin_ = {CGRectGetMidX(square) - picture.width * scale_ / 2,
               CGRectGetMidY(square) - picture.height * scale_ / 2};
    clampToSquare();
}

CGFloat SquareCropGeometry::minimumScale() const {
    const CGFloat shorter = std::min(picture_.width, picture_.height);
    return shorter > 0 ? square_.size.width / shorter : 1;
}

CGRect SquareCropGeometry::pictureFrame() const {
    return {origin_, {picture_.width * scale_, picture_.height * scale_}};
}

void SquareCropGeometry::pan(CGPoint delta) {
    origin_.x += delta.x;
    origin_.y += delta.y;
    clampToSquare();
}

void SquareCropGeometry::zoom(CGFloat factor, CGPoint about) {
    if (!(factor > 0)) return;
    const CGFloat scale = std::clamp(scale_ * factor, minimumScale(), minimumScale() * kMaxZoom);
    const CGFloat applied = scale / scale_;
    origin_ = {about.x - (about.x - origin_.x) * applied, about.y - (about.y - origin_.y) * applied};
    scale_ = scale;
    clampToSquare();
}

// The picture's edges may not come inside the square. (A rounding error may make the lower bound
// pass the upper one; the square's own edge wins then.)
void SquareCropGeometry::clampToSquare() {
    const CGRect frame = pictureFrame();
    origin_.x = std::min(std::max(origin_.x, CGRectGetMaxX(square_) - frame.size.width), square_.origin.x);
    origin_.y = std::min(std::max(origin_.y, CGRectGetMaxY(square_) - frame.size.height), square_.origin.y);
}

CGRect SquareCropGeometry::cropRect() const {
    const CGFloat shorter = std::min(picture_.width, picture_.height);
    const CGFloat side =
        std::clamp(std::round(square_.size.width / scale_), std::min<CGFloat>(1, shorter), shorter);
    const CGFloat x =
        std::clamp(std::round((square_.origin.x - origin_.x) / scale_), 0.0, picture_.width - side);
    const CGFloat y =
        std::clamp(std::round((square_.origin.y - origin_.y) / scale_), 0.0, picture_.height - side);
    return CGRectMake(x, y, side, side);
}
