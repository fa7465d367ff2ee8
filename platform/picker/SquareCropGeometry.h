#pragma once

#include "platform/graphics/CGGeometry.h"

// Where a picture lies under a square crop frame while the user moves and zooms it. The picture
// always covers the square: zoomed at least far enough to fill it (at most kMaxZoom times that),
// and moved no further than its edges allow.
class SquareCropGeometry {
public:
    static constexpr CGFloat kMaxZoom = 5;

    SquareCropGeometry() = default;
    // picture: its size in pixels as displayed; square: in the view's points. Starts filled and
    // centred.
    SquareCropGeometry(CGSize picture, CGRect square);

    CGRect square() const { return square_; }
    // View points per picture pixel.
    CGFloat scale() const { return scale_; }
    CGFloat minimumScale() const;
    // Where the whole picture lies, in the view's points.
    CGRect pictureFrame() const;

    void pan(CGPoint delta);
    // Keeps the picture's point under `about` (view points) in place, as far as the limits let it.
    void zoom(CGFloat factor, CGPoint about);

    // What the square shows, in whole pixels of the picture (as displayed), inside the picture.
    CGRect cropRect() const;

private:
    void clampToSquare();

    CGSize picture_;
    CGRect square_;
    CGFloat scale_ = 1;
    CGPoint origin_; // the picture's top left, view points
};
