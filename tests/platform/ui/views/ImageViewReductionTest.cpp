// Photos drawn smaller than their pixels are reduced straight from their bitmaps: they must look
// as Cairo's own drawing from the full-size pixels does, in every orientation and content mode.
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UIImageViewSurfaceCache.h"
#include "platform/ui/views/UIViewDrawing.h"
#include "tests/platform/ui/support/ViewsTestSupport.h"
#include "tests/support/CaseNames.h"
#include "tests/support/TestData.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using namespace viewtest;

constexpr double kSide = 300; // points, drawn at scale 2: 600 x 600 pixels

// The photo as displayed at its full size, one pixel per point: drawn from its pixels as a Cairo
// surface, turned exactly.
std::unique_ptr<Canvas> fullSize(const std::shared_ptr<UIImage>& photo) {
    auto view = UIImageView::make(CGRect{CGPointZero, photo->size()});
    view->setImage(photo);
    auto canvas = std::make_unique<Canvas>(int(photo->size().width), int(photo->size().height));
    canvas->render(*view);
    return canvas;
}

// What image views drew before: Cairo's good filter over the full-size picture, stretched into rect
// and clipped to the view.
void drawWithCairo(Canvas& canvas, Canvas& full, CGRect rect) {
    cairo_surface_t* pixels = cairo_get_target(full.cr());
    const double w = full.width(), h = full.height();
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, kSide, kSide);
    cairo_clip(cr);
    cairo_translate(cr, rect.origin.x, rect.origin.y);
    cairo_scale(cr, rect.size.width / w, rect.size.height / h);
    cairo_set_source_surface(cr, pixels, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_surface_flush(cairo_get_target(cr));
}

struct Differences {
    double mean = 0; // per channel, in levels
    int alpha = 0;   // the largest, in alpha alone
};

Differences differences(const Canvas& a, const Canvas& b) {
    Differences d;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const Rgba p = a.pixel(x, y), q = b.pixel(x, y);
            d.mean += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) + std::abs(p.a - q.a);
            d.alpha = std::max(d.alpha, std::abs(p.a - q.a));
        }
    d.mean /= 4.0 * a.width() * a.height();
    return d;
}

std::shared_ptr<UIImageView> imageView(UIViewContentMode mode, std::shared_ptr<UIImage> photo) {
    auto view = UIImageView::make(CGRectMake(0, 0, kSide, kSide));
    view->setContentMode(mode);
    view->setClipsToBounds(true);
    view->setImage(std::move(photo));
    return view;
}

struct ModeCase {
    const char* name;
    UIViewContentMode mode;
};

class LargePhotoInImageView : public ::testing::TestWithParam<ModeCase> {};

// Photos of 1800 x 1200 pixels in a 600-pixel square: reduced by 2 to 3 along each side. The filters
// differ, so single pixels at sharp edges may differ a lot; on average the drawings agree within a
// level or two (a picture one pixel off already differs by three or more), and they cover exactly
// the same pixels.
TEST_P(LargePhotoInImageView, LooksAsCairoDrawsTheFullSizePixels) {
    for (const std::string shape : {"Landscape", "Portrait"})
        for (int exif = 0; exif <= 8; ++exif) {
            const std::string name = shape + "_" + std::to_string(exif);
            SCOPED_TRACE(name);
            const auto photo = test_data::orientationPhoto(name);
            Canvas expected{int(kSide), int(kSide), 2};
            drawWithCairo(
                expected, *fullSize(photo),
                UIViewDrawing::placeContent(photo->size(), CGRectMake(0, 0, kSide, kSide), GetParam().mode));
            Canvas actual{int(kSide), int(kSide), 2};
            actual.render(*imageView(GetParam().mode, photo));
            const Differences d = differences(actual, expected);
            EXPECT_LE(d.mean, 2.0);
            EXPECT_EQ(d.alpha, 0);
        }
}

INSTANTIATE_TEST_SUITE_P(Modes, LargePhotoInImageView,
                         ::testing::Values(ModeCase{"AspectFit", UIViewContentMode::ScaleAspectFit},
                                           ModeCase{"AspectFill", UIViewContentMode::ScaleAspectFill},
                                           ModeCase{"ScaleToFill", UIViewContentMode::ScaleToFill}),
                         CaseName());

// A redraw at the same size takes the reduced picture from the cache, and nothing of the photo's
// full size is converted or kept for it.
TEST(LargePhotoCache, KeepsAHalfLevelAndTheReducedPictureAndRedrawsFromThem) {
    UIImageViewSurfaceCache cache;
    const auto photo = test_data::orientationPhoto("Landscape_6"); // stored turned: 1200 x 1800
    const CGRect placed = CGRectMake(0, 50, 300, 200);             // aspect fit: 600 x 400 pixels
    auto draw = [&](Canvas& canvas) {
        cache.drawImage(canvas.cr(), *photo, placed);
        cairo_surface_flush(cairo_get_target(canvas.cr()));
    };
    Canvas first{int(kSide), int(kSide), 2};
    draw(first);
    EXPECT_EQ(cache.scaledSurfaceCount(), 1u);
    // A photo (over 2 MP) is kept as its half-size level (600 x 900, stored turned) and the
    // reduced picture at the ladder's size just above 600 x 400: never at its full size.
    EXPECT_EQ(cache.cachedBytes(), 600u * 900u * 4u + 601u * 401u * 4u);
    Canvas again{int(kSide), int(kSide), 2};
    draw(again);
    EXPECT_EQ(cache.scaledSurfaceCount(), 1u); // a miss would have made a second one
    EXPECT_EQ(again.maxDifference(first), 0);
}

} // namespace
