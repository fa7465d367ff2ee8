#include "platform/coreimage/CIContext.h"
#include "platform/coreimage/CIFilter.h"
#include "tests/platform/coreimage/Pictures.h"
#include "tests/support/TestData.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace pictures;

namespace {

// Every pixel different: blue counts columns, green rows from the top.
CGImageRef numbered(size_t width, size_t height) {
    return make(CGPixelLayout::BGRA, width, height, [](size_t x, size_t y) {
        return Pixel{uint8_t(10 + x), uint8_t(100 + y), 7, 255};
    });
}

} // namespace

TEST(CIContext, RendersASubRectWithItsTopRowFirst) {
    const CGImageRef source = numbered(40, 30);
    const CIImageRef image = CIImage::imageWithCGImage(source);
    const auto context = CIContext::context();

    // Filter space is y up: the rect from y 5 to 13 holds rows 17 to 24 from the top.
    const CGImageRef out = context->createCGImage(image, CGRectMake(10, 5, 20, 8));
    ASSERT_TRUE(out);
    ASSERT_EQ(out->width(), 20u);
    ASSERT_EQ(out->height(), 8u);
    for (size_t y = 0; y < 8; ++y)
        for (size_t x = 0; x < 20; ++x)
            ASSERT_EQ(at(*out, x, y), at(*source, 10 + x, 17 + y)) << x << ", " << y;

    // Over the bottom-left corner (x −2..2, y −3..2): transparent black outside the image.
    const CGImageRef corner = context->createCGImage(image, CGRectMake(-2, -3, 4, 5));
    ASSERT_TRUE(corner);
    EXPECT_EQ(at(*corner, 2, 0), at(*source, 0, 28));
    EXPECT_EQ(at(*corner, 3, 1), at(*source, 1, 29));
    EXPECT_EQ(at(*corner, 1, 1), (Pixel{}));
    EXPECT_EQ(at(*corner, 2, 2), (Pixel{}));

    // Fractional edges widen to whole pixels.
    const CGImageRef widened = context->createCGImage(image, CGRectMake(0.5, 0.5, 2, 2));
    ASSERT_TRUE(widened);
    EXPECT_EQ(widened->width(), 3u);
    EXPECT_EQ(widened->height(), 3u);
}

// Large renders go over several threads; each band rendered alone stays on one.
TEST(CIContext, ALargeRenderMatchesItsBandsRenderedAlone) {
    const CIImageRef image =
        CIImage::imageWithCGImage(opaque(2100, 2000, 12))
            ->imageByApplyingFilter(
                "CIMix", {{kCIInputBackgroundImageKey, CIImage::imageWithCGImage(translucent(900, 2050, 13))},
                          {kCIInputAmountKey, 0.3}});
    const auto context = CIContext::context();
    const CGImageRef whole = context->createCGImage(image, image->extent());
    ASSERT_TRUE(whole);
    ASSERT_EQ(whole->height(), 2050u);
    for (size_t top = 0; top < 2050; top += 500) {
        const size_t rows = std::min<size_t>(500, 2050 - top);
        const CGImageRef band =
            context->createCGImage(image, CGRectMake(0, double(2050 - top - rows), 2100, double(rows)));
        ASSERT_TRUE(band);
        for (size_t y = 0; y < rows; ++y)
            ASSERT_TRUE(std::equal(band->row(y), band->row(y) + 2100 * 4, whole->row(top + y))) << top + y;
    }
}

TEST(CIContext, RefusesWhatItCannotRender) {
    const CIImageRef image = CIImage::imageWithCGImage(numbered(4, 4));
    const double nan = std::numeric_limits<double>::quiet_NaN(),
                 inf = std::numeric_limits<double>::infinity();
    const auto context = CIContext::contextWithOptions({});
    // Empty, not finite, far out, edges an int holds but not the width between them, too large.
    for (const CGRect rect : {CGRectMake(0, 0, 0, 4), CGRectMake(nan, 0, 4, 4), CGRectMake(0, 0, inf, 4),
                              CGRectMake(-1e300, 0, 4, 4), CGRectMake(-0x1p30, 0, 0x1p31, 4),
                              CGRectMake(0, 0, 40000, 1), CGRectMake(0, 0, 20000, 20000)})
        EXPECT_EQ(context->createCGImage(image, rect), nullptr) << rect.origin.x << " " << rect.size.width;
    EXPECT_EQ(context->createCGImage(nullptr, CGRectMake(0, 0, 4, 4)), nullptr);
    EXPECT_EQ(CIImage::imageWithCGImage(nullptr), nullptr);
}

TEST(CIImage, ReadsEveryLayoutAsPremultipliedBGRA) {
    const Pixel stored{30, 60, 90, 120};
    const struct {
        CGPixelLayout layout;
        Pixel rendered;
    } cases[] = {{CGPixelLayout::XRGB, {120, 90, 60, 255}},
                 {CGPixelLayout::RGBA, {90, 60, 30, 120}},
                 {CGPixelLayout::BGRA, {30, 60, 90, 120}},
                 {CGPixelLayout::Gray, {30, 30, 30, 255}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.layout));
        // Three wide so that vector loops and their scalar tails both run.
        const CGImageRef out =
            render(CIImage::imageWithCGImage(make(c.layout, 35, 2, [&](size_t, size_t) { return stored; })));
        ASSERT_TRUE(out);
        for (size_t x = 0; x < 35; ++x)
            ASSERT_EQ(at(*out, x, 1), c.rendered) << x;
    }
}

TEST(CIImage, TakesTheBitmapAsStoredWithoutItsOrientation) {
    // Stored 1200 × 1800, shown turned as 1800 × 1200.
    const auto photo = test_data::orientationPhoto("Landscape_6");
    ASSERT_EQ(photo->size(), CGSizeMake(1800, 1200));
    const CGImageRef stored = photo->CGImage();
    const CIImageRef image = CIImage::imageWithCGImage(stored);
    EXPECT_EQ(image->extent(), CGRectMake(0, 0, 1200, 1800));

    const CGImageRef out = render(image);
    ASSERT_TRUE(out);
    ASSERT_EQ(stored->layout(), CGPixelLayout::XRGB);
    int off = 0;
    for (size_t y = 0; y < 1800; ++y)
        for (size_t x = 0; x < 1200; ++x)
            off += at(*out, x, y) != at(*stored, x, y);
    EXPECT_EQ(off, 0);
}
