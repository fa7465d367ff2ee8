// Drawing view trees: snapshots, clipping, rounding, transforms, alpha and image views.
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UIImageViewSurfaceCache.h"
#include "platform/ui/views/UIViewSnapshot.h"
#include "tests/platform/ui/support/ViewsTestSupport.h"
#include "tests/support/CaseNames.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace viewtest;

std::shared_ptr<UIView> coloredView(CGRect frame, UIColor color) {
    auto view = UIView::make(frame);
    view->setBackgroundColor(color);
    return view;
}

// A white rounded card that clips: a blue square sticks out of its top-left corner and a
// red square turned by 45 degrees sits in the middle.
std::shared_ptr<UIView> roundedCard() {
    auto card = coloredView(CGRectMake(37, 11, 100, 100), UIColor::whiteColor());
    card->layer().setCornerRadius(20);
    card->setClipsToBounds(true);
    card->addSubview(coloredView(CGRectMake(-10, -10, 50, 50), UIColor::blueColor()));
    auto diamond = coloredView(CGRectMake(20, 20, 60, 60), UIColor::redColor());
    diamond->setTransform(CGAffineTransformMakeRotation(M_PI / 4));
    card->addSubview(diamond);
    return card;
}

// The same picture drawn by hand.
void drawExpectedCard(cairo_t* cr) {
    auto rounded = [cr] {
        cairo_new_sub_path(cr);
        cairo_arc(cr, 80, 20, 20, -M_PI / 2, 0);
        cairo_arc(cr, 80, 80, 20, 0, M_PI / 2);
        cairo_arc(cr, 20, 80, 20, M_PI / 2, M_PI);
        cairo_arc(cr, 20, 20, 20, M_PI, 3 * M_PI / 2);
        cairo_close_path(cr);
    };
    rounded();
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    rounded();
    cairo_clip(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE); // straight layer edges are not smoothed
    cairo_rectangle(cr, -10, -10, 50, 50);
    cairo_set_source_rgb(cr, 0, 0, 1);
    cairo_fill(cr);
    cairo_translate(cr, 50, 50);
    cairo_rotate(cr, M_PI / 4);
    cairo_rectangle(cr, -30, -30, 60, 60);
    cairo_set_source_rgb(cr, 1, 0, 0);
    cairo_fill(cr);
}

// Copies a snapshot's pixels (BGRA, as Cairo keeps them) into a canvas of the same size.
void copyImage(const CGImage& image, Canvas& canvas) {
    ASSERT_EQ(image.layout(), CGPixelLayout::BGRA);
    // Only read: the surface is the paint source.
    cairo_surface_t* source = cairo_image_surface_create_for_data(
        const_cast<uint8_t*>(image.bytes().data()), CAIRO_FORMAT_ARGB32, int(image.width()),
        int(image.height()), int(image.bytesPerRow()));
    cairo_t* cr = cairo_create(cairo_get_target(canvas.cr()));
    cairo_set_source_surface(cr, source, 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(source);
    cairo_surface_flush(cairo_get_target(canvas.cr()));
}

TEST(ViewRendering, SnapshotOfATransformedClippedRoundedTreeMatchesHandDrawing) {
    auto card = roundedCard();
    auto page = UIView::make(CGRectMake(0, 0, 300, 300));
    page->addSubview(card); // the snapshot ignores where the card stands

    const auto snapshot = UIViewSnapshotImage(*card);
    ASSERT_TRUE(snapshot);
    Canvas actual(100, 100, 2);
    copyImage(*(*snapshot)->CGImage(), actual);

    Canvas expected(100, 100, 2);
    drawExpectedCard(expected.cr());
    cairo_surface_flush(cairo_get_target(expected.cr()));

    EXPECT_LE(actual.maxDifference(expected), 2);
    // And by eye: the rounded corner is cut, the blue square fills the rest of the corner,
    // the turned square's tips reach where an upright one would not.
    EXPECT_EQ(actual.at(1, 1).a, 0);
    EXPECT_TRUE(isBlue(actual.at(25, 3)));
    EXPECT_TRUE(isRed(actual.at(50, 50)));
    EXPECT_TRUE(isRed(actual.at(10, 50)));
    EXPECT_EQ(actual.at(5, 60).r, 255);
    EXPECT_EQ(actual.at(5, 60).g, 255);
    EXPECT_EQ(actual.at(99.5, 99.5).a, 0);
}

// What the editors save: the frame's size in points at the screen's two pixels per point,
// with transparency where nothing is drawn.
TEST(ViewRendering, SnapshotIsTheFrameSizeAtTheScreenScale) {
    auto halves = UIView::make(CGRectMake(5, 7, 30, 20));
    halves->addSubview(coloredView(CGRectMake(0, 0, 15, 20), UIColor::redColor()));
    halves->addSubview(coloredView(CGRectMake(15, 0, 15, 10), UIColor::blueColor()));
    const auto snapshot = UIViewSnapshotImage(*halves);
    ASSERT_TRUE(snapshot);
    const auto& image = *snapshot;
    EXPECT_EQ(image->size(), CGSizeMake(30, 20));
    EXPECT_EQ(image->scale(), 2);
    EXPECT_EQ(image->imageOrientation(), UIImageOrientation::Up);
    ASSERT_TRUE(image->CGImage());
    ASSERT_EQ(image->CGImage()->width(), 60u);
    ASSERT_EQ(image->CGImage()->height(), 40u);
    Canvas pixels(30, 20, 2);
    copyImage(*image->CGImage(), pixels);
    EXPECT_TRUE(isRed(pixels.pixel(0, 0)));
    EXPECT_TRUE(isRed(pixels.pixel(29, 39)));
    EXPECT_TRUE(isBlue(pixels.pixel(30, 0)));
    EXPECT_TRUE(isBlue(pixels.pixel(59, 19)));
    EXPECT_EQ(pixels.pixel(30, 20).a, 0);
    EXPECT_EQ(pixels.pixel(59, 39).a, 0);

    EXPECT_FALSE(UIViewSnapshotImage(*UIView::make(CGRectMake(0, 0, 0, 20))));
}

struct EdgeCase {
    const char* name;
    bool allowsEdgeAntialiasing;
    bool expectsBlend;
};

class EdgeAntialiasing : public ::testing::TestWithParam<EdgeCase> {};

// A red square turned by 15 degrees on white: with edge antialiasing off every pixel is
// either white or red; with it on the edges blend.
TEST_P(EdgeAntialiasing, TurnedEdgesBlendOnlyWhenAllowed) {
    auto page = coloredView(CGRectMake(0, 0, 40, 40), UIColor::whiteColor());
    auto square = coloredView(CGRectMake(10, 10, 20, 20), UIColor::redColor());
    square->setTransform(CGAffineTransformMakeRotation(15 * M_PI / 180));
    square->layer().setAllowsEdgeAntialiasing(GetParam().allowsEdgeAntialiasing);
    page->addSubview(square);
    Canvas canvas(40, 40, 2);
    canvas.render(*page);
    int blended = 0;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            const Rgba p = canvas.pixel(x, y);
            blended += (p.g != 0 && p.g != 255) ? 1 : 0;
        }
    EXPECT_EQ(blended > 0, GetParam().expectsBlend) << blended << " blended pixels";
}

INSTANTIATE_TEST_SUITE_P(Both, EdgeAntialiasing,
                         ::testing::Values(EdgeCase{"Off", false, false}, EdgeCase{"Allowed", true, true}),
                         CaseName());

TEST(ViewRendering, AlphaAppliesToTheSubtreeAsOneLayer) {
    auto page = coloredView(CGRectMake(0, 0, 20, 10), UIColor::whiteColor());
    auto faded = coloredView(CGRectMake(0, 0, 20, 10), UIColor::redColor());
    faded->setAlpha(0.5);
    faded->addSubview(coloredView(CGRectMake(10, 0, 10, 10), UIColor::blueColor()));
    page->addSubview(faded);
    Canvas canvas(20, 10);
    canvas.render(*page);
    // Blue covers red inside the group, so the right half shows no red at all.
    const Rgba left = canvas.at(5, 5), right = canvas.at(15, 5);
    EXPECT_EQ(left.r, 255);
    EXPECT_NEAR(left.g, 128, 1);
    EXPECT_NEAR(right.r, 128, 1);
    EXPECT_EQ(right.b, 255);
}

TEST(ViewRendering, SubviewSnapshotUsesItsOwnSpaceAndSkipsHiddenViews) {
    auto page = UIView::make(CGRectMake(0, 0, 100, 100));
    auto tile = coloredView(CGRectMake(50, 50, 20, 20), UIColor::redColor());
    auto hidden = coloredView(CGRectMake(0, 0, 10, 10), UIColor::blueColor());
    hidden->setHidden(true);
    tile->addSubview(hidden);
    page->addSubview(tile);
    Canvas canvas(20, 20);
    canvas.render(*tile);
    EXPECT_TRUE(isRed(canvas.at(1, 1)));
    EXPECT_TRUE(isRed(canvas.at(19, 19)));
}

struct ModeCase {
    const char* name;
    UIViewContentMode mode;
    bool clips;
    // Canvas points: the view covers x 20..60 of an 80 x 40 canvas.
    std::vector<std::pair<CGPoint, char>> samples; // 'r' red, 'b' blue, '0' nothing
};

class ImageViewContentModes : public ::testing::TestWithParam<ModeCase> {};

// A 20 x 10 picture, red left half and blue right half, in a 40 x 40 image view.
TEST_P(ImageViewContentModes, PlaceThePicture) {
    auto page = UIView::make(CGRectMake(0, 0, 80, 40));
    auto imageView = UIImageView::make(CGRectMake(20, 0, 40, 40));
    imageView->setImage(halvesImage(20, 10));
    imageView->setContentMode(GetParam().mode);
    imageView->setClipsToBounds(GetParam().clips);
    page->addSubview(imageView);
    Canvas canvas(80, 40);
    canvas.render(*page);
    for (const auto& [point, expected] : GetParam().samples) {
        const Rgba p = canvas.at(point.x, point.y);
        SCOPED_TRACE(testing::Message() << "at " << point.x << "," << point.y);
        if (expected == 'r') {
            EXPECT_TRUE(isRed(p));
        } else if (expected == 'b') {
            EXPECT_TRUE(isBlue(p));
        } else {
            EXPECT_EQ(p.a, 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ImageViewContentModes,
    ::testing::Values(ModeCase{"ScaleToFill",
                               UIViewContentMode::ScaleToFill,
                               false,
                               {{{25, 2}, 'r'}, {{55, 38}, 'b'}, {{15, 20}, '0'}, {{65, 20}, '0'}}},
                      ModeCase{"AspectFit",
                               UIViewContentMode::ScaleAspectFit,
                               false,
                               {{{25, 5}, '0'}, {{25, 20}, 'r'}, {{55, 20}, 'b'}, {{55, 35}, '0'}}},
                      ModeCase{"AspectFillOverflows",
                               UIViewContentMode::ScaleAspectFill,
                               false,
                               {{{5, 20}, 'r'}, {{25, 2}, 'r'}, {{75, 20}, 'b'}}},
                      ModeCase{"AspectFillClipped",
                               UIViewContentMode::ScaleAspectFill,
                               true,
                               {{{5, 20}, '0'}, {{25, 2}, 'r'}, {{55, 38}, 'b'}, {{75, 20}, '0'}}},
                      ModeCase{"Center",
                               UIViewContentMode::Center,
                               false,
                               {{{25, 20}, '0'}, {{32, 20}, 'r'}, {{48, 20}, 'b'}, {{40, 12}, '0'}}}),
    CaseName());

struct OrientationCase {
    const char* name;
    UIImageOrientation orientation;
    CGPoint redAt, blueAt; // in the displayed picture, 20 wide or 10 wide when turned
};

class ImageViewOrientation : public ::testing::TestWithParam<OrientationCase> {};

TEST_P(ImageViewOrientation, ShowsThePictureTurnedAsDisplayed) {
    auto image = halvesImage(20, 10, 1, GetParam().orientation);
    auto imageView = UIImageView::make(CGRect{CGPointZero, image->size()});
    imageView->setImage(image);
    Canvas canvas(int(image->size().width), int(image->size().height));
    canvas.render(*imageView);
    EXPECT_TRUE(isRed(canvas.at(GetParam().redAt.x, GetParam().redAt.y)));
    EXPECT_TRUE(isBlue(canvas.at(GetParam().blueAt.x, GetParam().blueAt.y)));
}

INSTANTIATE_TEST_SUITE_P(
    All, ImageViewOrientation,
    ::testing::Values(OrientationCase{"Up", UIImageOrientation::Up, {2, 5}, {18, 5}},
                      OrientationCase{"Down", UIImageOrientation::Down, {18, 5}, {2, 5}},
                      OrientationCase{"UpMirrored", UIImageOrientation::UpMirrored, {18, 5}, {2, 5}},
                      OrientationCase{"DownMirrored", UIImageOrientation::DownMirrored, {2, 5}, {18, 5}},
                      // Right turns the stored picture a quarter turn clockwise: its left half on top.
                      OrientationCase{"Right", UIImageOrientation::Right, {5, 2}, {5, 18}},
                      OrientationCase{"Left", UIImageOrientation::Left, {5, 18}, {5, 2}},
                      OrientationCase{"LeftMirrored", UIImageOrientation::LeftMirrored, {5, 2}, {5, 18}},
                      OrientationCase{"RightMirrored", UIImageOrientation::RightMirrored, {5, 18}, {5, 2}}),
    CaseName());

// One-pixel black and white stripes shrunk tenfold come out grey, not as stripes.
TEST(ImageViewQuality, DownscalingAveragesInsteadOfSampling) {
    auto context = CGBitmapContextCreate(nullptr, 400, 400, 8, 0, CGColorSpaceCreateDeviceRGB(),
                                         kCGImageAlphaPremultipliedFirst | kCGBitmapByteOrder32Little);
    auto* data = static_cast<uint8_t*>(CGBitmapContextGetData(context));
    for (size_t y = 0; y < 400; ++y)
        for (size_t x = 0; x < 400; ++x) {
            uint8_t* p = data + y * CGBitmapContextGetBytesPerRow(context) + 4 * x;
            p[0] = p[1] = p[2] = (x % 2) ? 255 : 0;
            p[3] = 255;
        }
    auto imageView = UIImageView::make(CGRectMake(0, 0, 40, 40));
    imageView->setImage(UIImage::imageWithCGImage(CGBitmapContextCreateImage(context)));
    Canvas canvas(40, 40);
    canvas.render(*imageView);
    for (int x = 5; x < 35; x += 7)
        EXPECT_NEAR(canvas.at(x, 20).g, 128, 40) << "x " << x;
}

TEST(ImageViewQuality, ScaledPicturesAreCachedPerSize) {
    UIImageViewSurfaceCache cache;
    const auto image = halvesImage(400, 200);
    Canvas canvas(80, 40);
    cache.drawImage(canvas.cr(), *image, CGRectMake(0, 0, 40, 20));
    cache.drawImage(canvas.cr(), *image, CGRectMake(0, 0, 40, 20));
    EXPECT_EQ(cache.scaledSurfaceCount(), 1u);
    cache.drawImage(canvas.cr(), *image, CGRectMake(0, 0, 80, 40));
    EXPECT_EQ(cache.scaledSurfaceCount(), 2u);
    cairo_surface_flush(cairo_get_target(canvas.cr()));
    EXPECT_TRUE(isBlue(canvas.at(70, 20)));
}

TEST(ImageViewQuality, AnImageWithoutPixelsDrawsNothing) {
    auto imageView = UIImageView::make(CGRectMake(0, 0, 10, 10));
    imageView->setImage(UIImage::make());
    Canvas canvas(10, 10);
    canvas.render(*imageView);
    EXPECT_EQ(canvas.inkedPixels(), 0);
    EXPECT_EQ(imageView->sizeThatFits(CGSizeZero), CGSizeZero);
}

} // namespace
