#include "platform/picker/SquareCropGeometry.h"

#include <gtest/gtest.h>

namespace {

// A 1800 x 1200 picture under a 390-point square 227 points down.
const CGRect kSquare = CGRectMake(0, 227, 390, 390);

SquareCropGeometry landscape() {
    return SquareCropGeometry({1800, 1200}, kSquare);
}

bool covers(const CGRect& frame, const CGRect& square) {
    const double slack = 1e-9;
    return CGRectGetMinX(frame) <= CGRectGetMinX(square) + slack &&
           CGRectGetMinY(frame) <= CGRectGetMinY(square) + slack &&
           CGRectGetMaxX(frame) >= CGRectGetMaxX(square) - slack &&
           CGRectGetMaxY(frame) >= CGRectGetMaxY(square) - slack;
}

} // namespace

TEST(SquareCropGeometryTest, StartsFilledAndCentred) {
    const auto geometry = landscape();
    EXPECT_DOUBLE_EQ(geometry.scale(), 390.0 / 1200);
    EXPECT_EQ(geometry.cropRect(), CGRectMake(300, 0, 1200, 1200));
    const auto portrait = SquareCropGeometry({1200, 1800}, kSquare);
    EXPECT_EQ(portrait.cropRect(), CGRectMake(0, 300, 1200, 1200));
}

// Whatever the user does, the picture covers the square and the zoom stays within its limits.
TEST(SquareCropGeometryTest, GesturesNeverUncoverTheSquare) {
    struct Step {
        CGFloat zoom;
        CGPoint about;
        CGPoint pan;
    };
    const Step steps[] = {
        {0.5, {195, 422}, {0, 0}},     // zooming out stops at filling
        {3, {20, 240}, {0, 0}},        // about a corner
        {1, {}, {5000, 5000}},         // dragged far right and down
        {1, {}, {-9000, -9000}},       // and far left and up
        {100, {195, 422}, {0, 0}},     // zooming in stops at the limit
        {0.01, {380, 600}, {-30, 10}}, // all the way out again
    };
    auto geometry = landscape();
    for (const Step& step : steps) {
        geometry.zoom(step.zoom, step.about);
        geometry.pan(step.pan);
        EXPECT_TRUE(covers(geometry.pictureFrame(), kSquare));
        EXPECT_GE(geometry.scale(), geometry.minimumScale() - 1e-12);
        EXPECT_LE(geometry.scale(), geometry.minimumScale() * SquareCropGeometry::kMaxZoom + 1e-12);
        const CGRect crop = geometry.cropRect();
        EXPECT_GE(crop.origin.x, 0);
        EXPECT_GE(crop.origin.y, 0);
        EXPECT_LE(crop.origin.x + crop.size.width, 1800);
        EXPECT_LE(crop.origin.y + crop.size.height, 1200);
    }
}

TEST(SquareCropGeometryTest, ZoomKeepsThePointUnderThePointerAndPanMovesTheCrop) {
    auto geometry = landscape();
    geometry.zoom(2, {195, 422}); // the centre of the square
    EXPECT_EQ(geometry.cropRect(), CGRectMake(600, 300, 600, 600));
    geometry.pan({39, -39}); // a tenth of the square: 60 picture pixels
    EXPECT_EQ(geometry.cropRect(), CGRectMake(540, 360, 600, 600));
    geometry.pan({-1000, 0});
    EXPECT_EQ(geometry.cropRect().origin.x, 1200) << "stops at the right edge";
}
