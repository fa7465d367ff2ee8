#include "platform/graphics/CGContext.h"
#include "tests/support/Bitmaps.h"

#include <gtest/gtest.h>
#include <numbers>

using bitmaps::Rgb;

namespace {

constexpr double kPi = std::numbers::pi;

TEST(BitmapContext, XrgbLayoutIsSkipByteThenRedGreenBlue) {
    std::vector<uint8_t> buffer(2 * 4 * 2, 0xEE);
    const CGContextRef context = CGBitmapContextCreate(
        buffer.data(), 2, 2, 8, 8, CGColorSpaceCreateDeviceRGB(), kCGImageAlphaNoneSkipFirst);
    ASSERT_TRUE(context);
    CGContextDrawImage(context, CGRectMake(0, 0, 2, 2), bitmaps::numbered(2, 2));
    // Rows top to bottom, pixels left to right, each: 0, R, G, B.
    const std::vector<uint8_t> expected = {0, 10, 100, 7, 0, 11, 100, 7, 0, 10, 101, 7, 0, 11, 101, 7};
    EXPECT_EQ(buffer, expected);
}

TEST(BitmapContext, SupportsOnlyItsFormats) {
    const auto rgb = CGColorSpaceCreateDeviceRGB();
    const auto gray = CGColorSpaceCreateDeviceGray();
    struct Case {
        CGColorSpaceRef space;
        size_t bitsPerComponent, bytesPerRow;
        CGBitmapInfo info;
        bool supported;
    } cases[] = {
        {rgb, 8, 0, kCGImageAlphaNoneSkipFirst, true},
        {gray, 8, 0, kCGImageAlphaNone, true},
        {rgb, 8, 0, kCGImageAlphaPremultipliedFirst | kCGBitmapByteOrder32Little, true},
        {rgb, 8, 0, kCGImageAlphaPremultipliedLast, true},
        {rgb, 8, 0, kCGImageAlphaLast, false},
        {rgb, 8, 0, kCGImageAlphaNone, false},
        {rgb, 16, 0, kCGImageAlphaNoneSkipFirst, false},
        {gray, 8, 0, kCGImageAlphaPremultipliedLast, false},
        {rgb, 8, 4 * 3 - 4, kCGImageAlphaNoneSkipFirst, false},
        {nullptr, 8, 0, kCGImageAlphaNoneSkipFirst, false},
    };
    for (const Case& c : cases) {
        const CGContextRef context =
            CGBitmapContextCreate(nullptr, 3, 2, c.bitsPerComponent, c.bytesPerRow, c.space, c.info);
        EXPECT_EQ(bool(context), c.supported) << "bitmap info " << c.info << " bpc " << c.bitsPerComponent;
    }
    EXPECT_FALSE(CGBitmapContextCreate(nullptr, 0, 2, 8, 0, rgb, kCGImageAlphaNoneSkipFirst));
    EXPECT_FALSE(CGBitmapContextCreate(nullptr, 100000, 100000, 8, 0, rgb, kCGImageAlphaNoneSkipFirst));
}

// The turns of the cartoon input: translation then rotation on a y-up context.
TEST(BitmapContext, CtmTurnsArePixelExact) {
    constexpr size_t n = 4;
    struct Case {
        const char* name;
        double tx, ty, angle;
        std::function<std::pair<size_t, size_t>(size_t r, size_t c)> source; // row, column drawn there
    } cases[] = {
        {"up", 0, 0, 0,
         [](size_t r, size_t c) {
             return std::pair{r, c};
         }},
        {"180", n, n, kPi,
         [](size_t r, size_t c) {
             return std::pair{n - 1 - r, n - 1 - c};
         }},
        {"counterclockwise", n, 0, kPi / 2,
         [](size_t r, size_t c) {
             return std::pair{c, n - 1 - r};
         }},
        {"clockwise", 0, n, -kPi / 2,
         [](size_t r, size_t c) {
             return std::pair{n - 1 - c, r};
         }},
    };
    const CGImageRef source = bitmaps::numbered(n, n);
    for (const Case& c : cases) {
        const CGContextRef context = bitmaps::xrgbContext(n, n);
        CGAffineTransform t = CGAffineTransformTranslate(CGAffineTransformIdentity, c.tx, c.ty);
        CGContextConcatCTM(context, CGAffineTransformRotate(t, c.angle));
        CGContextDrawImage(context, CGRectMake(0, 0, n, n), source);
        const CGImageRef drawn = CGBitmapContextCreateImage(context);
        for (size_t r = 0; r < n; ++r)
            for (size_t col = 0; col < n; ++col) {
                const auto [sr, sc] = c.source(r, col);
                ASSERT_EQ(bitmaps::rgbAt(*drawn, col, r), bitmaps::rgbAt(*source, sc, sr))
                    << c.name << " row " << r << " column " << col;
            }
    }
}

TEST(BitmapContext, DrawsStretchedIntoRectInYUpSpace) {
    const CGContextRef context = bitmaps::xrgbContext(6, 4);
    CGContextSetInterpolationQuality(context, kCGInterpolationNone);
    // A 2 x 1 picture into the rect two pixels up from the bottom, 4 wide and 2 high.
    const CGImageRef source = bitmaps::xrgb(2, 1, [](size_t x, size_t) {
        return Rgb{uint8_t(x ? 200 : 100), 0, 0};
    });
    CGContextDrawImage(context, CGRectMake(1, 2, 4, 2), source);
    const CGImageRef drawn = CGBitmapContextCreateImage(context);
    for (size_t y = 0; y < 4; ++y)
        for (size_t x = 0; x < 6; ++x) {
            const bool inside = y < 2 && x >= 1 && x < 5;
            const uint8_t red = inside ? (x < 3 ? 100 : 200) : 0;
            EXPECT_EQ(bitmaps::rgbAt(*drawn, x, y)[0], red) << x << "," << y;
        }
}

TEST(BitmapContext, GrayUsesLumaWeights) {
    struct Case {
        Rgb colour;
        int low, high;
    } cases[] = {
        {{255, 255, 255}, 255, 255}, {{0, 0, 0}, 0, 0},     {{255, 0, 0}, 72, 82},
        {{0, 255, 0}, 145, 155},     {{0, 0, 255}, 25, 32}, {{128, 128, 128}, 128, 128},
    };
    for (const Case& c : cases) {
        const CGContextRef gray =
            CGBitmapContextCreate(nullptr, 3, 2, 8, 0, CGColorSpaceCreateDeviceGray(), kCGImageAlphaNone);
        ASSERT_TRUE(gray);
        CGContextDrawImage(gray, CGRectMake(0, 0, 3, 2),
                           bitmaps::xrgb(1, 1, [&](size_t, size_t) { return c.colour; }));
        const CGImageRef image = CGBitmapContextCreateImage(gray);
        EXPECT_EQ(CGImageGetBitsPerPixel(image), 8u);
        EXPECT_EQ(CGImageGetAlphaInfo(image), kCGImageAlphaNone);
        for (size_t y = 0; y < 2; ++y)
            for (size_t x = 0; x < 3; ++x) {
                const int value = bitmaps::rgbAt(*image, x, y)[0];
                EXPECT_GE(value, c.low);
                EXPECT_LE(value, c.high);
            }
    }
}

TEST(BitmapContext, PremultipliedLayoutsBlendAndStoreTheirBytes) {
    const auto rgb = CGColorSpaceCreateDeviceRGB();
    struct Case {
        CGBitmapInfo info;
        std::array<uint8_t, 4> expected; // memory order
    } cases[] = {
        {kCGImageAlphaPremultipliedFirst | kCGBitmapByteOrder32Little, {0, 0, 128, 128}},
        {kCGImageAlphaPremultipliedLast, {128, 0, 0, 128}},
    };
    for (const Case& c : cases) {
        const CGContextRef context = CGBitmapContextCreate(nullptr, 2, 1, 8, 0, rgb, c.info);
        CGContextSetRGBFillColor(context, 1, 0, 0, 0.5);
        CGContextFillRect(context, CGRectMake(0, 0, 1, 1));
        const auto* p = static_cast<const uint8_t*>(CGBitmapContextGetData(context));
        EXPECT_EQ((std::array<uint8_t, 4>{p[0], p[1], p[2], p[3]}), c.expected);
        EXPECT_EQ((std::array<uint8_t, 4>{p[4], p[5], p[6], p[7]}), (std::array<uint8_t, 4>{}));

        // Half-transparent red over white: pink, opaque.
        CGContextSetRGBFillColor(context, 1, 1, 1, 1);
        CGContextFillRect(context, CGRectMake(0, 0, 2, 1));
        CGContextDrawImage(context, CGRectMake(0, 0, 2, 1), CGBitmapContextCreateImage([&] {
                               const CGContextRef half =
                                   CGBitmapContextCreate(nullptr, 1, 1, 8, 0, rgb, c.info);
                               CGContextSetRGBFillColor(half, 1, 0, 0, 0.5);
                               CGContextFillRect(half, CGRectMake(0, 0, 1, 1));
                               return half;
                           }()));
        const Rgb pink = bitmaps::rgbAt(context, 1, 0);
        EXPECT_EQ(pink[0], 255);
        EXPECT_NEAR(pink[1], 127, 1);
        EXPECT_NEAR(pink[2], 127, 1);
    }
}

TEST(BitmapContext, FillClearAndSnapshotCopy) {
    const CGContextRef context = bitmaps::xrgbContext(4, 4);
    CGContextSetRGBFillColor(context, 0, 0, 1, 1);
    CGContextFillRect(context, CGRectMake(0, 0, 4, 4));
    const CGImageRef before = CGBitmapContextCreateImage(context);
    CGContextClearRect(context, CGRectMake(0, 0, 2, 4));
    EXPECT_EQ(bitmaps::rgbAt(*before, 0, 0), (Rgb{0, 0, 255}));
    EXPECT_EQ(bitmaps::rgbAt(context, 0, 0), (Rgb{0, 0, 0}));
    EXPECT_EQ(bitmaps::rgbAt(context, 3, 3), (Rgb{0, 0, 255}));
}

// Snapshots may share the context's pixels; whatever reaches the context afterwards must not
// show in them.
TEST(BitmapContext, SnapshotsKeepTheirPixelsWhenTheContextChanges) {
    const struct {
        const char* name;
        std::function<void(const CGContextRef&)> change;
    } cases[] = {
        {"fill", [](const CGContextRef& c) { CGContextFillRect(c, CGRectMake(0, 3, 1, 1)); }},
        {"clear", [](const CGContextRef& c) { CGContextClearRect(c, CGRectMake(0, 3, 1, 1)); }},
        {"draw",
         [](const CGContextRef& c) {
             CGContextDrawImage(c, CGRectMake(0, 3, 1, 1), bitmaps::numbered(1, 1));
         }},
        {"write through the data",
         [](const CGContextRef& c) { static_cast<uint8_t*>(CGBitmapContextGetData(c))[3] = 0; }},
    };
    for (const auto& c : cases) {
        const CGContextRef context = bitmaps::xrgbContext(4, 4);
        CGContextSetRGBFillColor(context, 0, 0, 1, 1);
        CGContextFillRect(context, CGRectMake(0, 0, 4, 4));
        CGContextSetRGBFillColor(context, 1, 0, 0, 1);
        const CGImageRef first = CGBitmapContextCreateImage(context);
        const CGImageRef second = CGBitmapContextCreateImage(context);
        c.change(context);
        const CGImageRef after = CGBitmapContextCreateImage(context);
        for (const CGImageRef& snapshot : {first, second})
            EXPECT_EQ(bitmaps::rgbAt(*snapshot, 0, 0), (Rgb{0, 0, 255})) << c.name;
        EXPECT_NE(bitmaps::rgbAt(*after, 0, 0), (Rgb{0, 0, 255})) << c.name;
        EXPECT_EQ(bitmaps::rgbAt(*after, 3, 3), bitmaps::rgbAt(*first, 3, 3)) << c.name;
        // and the context goes on drawing into pixels of its own.
        CGContextFillRect(context, CGRectMake(3, 0, 1, 1));
        EXPECT_EQ(bitmaps::rgbAt(*CGBitmapContextCreateImage(context), 3, 3), (Rgb{255, 0, 0})) << c.name;
    }
}

TEST(BitmapContext, SaveAndRestoreTheCtm) {
    const CGContextRef context = bitmaps::xrgbContext(4, 4);
    CGContextSaveGState(context);
    CGContextTranslateCTM(context, 3, 1);
    CGContextScaleCTM(context, 2, 2);
    EXPECT_EQ(CGContextGetCTM(context), CGAffineTransformMake(2, 0, 0, 2, 3, 1));
    CGContextRestoreGState(context);
    EXPECT_EQ(CGContextGetCTM(context), CGAffineTransformIdentity);
    CGContextRestoreGState(context); // unbalanced: ignored
    EXPECT_EQ(CGContextGetCTM(context), CGAffineTransformIdentity);
}

TEST(BitmapContext, CairoFollowsTheCtmForArgbOnly) {
    const auto rgb = CGColorSpaceCreateDeviceRGB();
    EXPECT_EQ(bitmaps::xrgbContext(4, 4)->cairo(), nullptr);
    const CGContextRef context = CGBitmapContextCreate(
        nullptr, 8, 8, 8, 0, rgb, kCGImageAlphaPremultipliedFirst | kCGBitmapByteOrder32Little);
    cairo_t* cr = context->cairo();
    ASSERT_NE(cr, nullptr);
    CGContextTranslateCTM(context, 2, 1); // y up: one pixel above the bottom row
    cairo_rectangle(cr, 0, 0, 1, 1);
    cairo_set_source_rgb(cr, 0, 1, 0);
    cairo_fill(cr);
    EXPECT_EQ(bitmaps::rgbAt(context, 2, 6), (Rgb{0, 255, 0}));
    EXPECT_EQ(bitmaps::rgbAt(context, 2, 7), (Rgb{0, 0, 0}));
}

TEST(CGImage, CreateChecksFormatAndProviderSize) {
    const auto rgb = CGColorSpaceCreateDeviceRGB();
    const std::vector<uint8_t> bytes(4 * 3 * 2);
    const auto provider = CGDataProviderCreateWithCFData(bytes);
    const CGImageRef image = CGImageCreate(3, 2, 8, 32, 12, rgb, kCGImageAlphaNoneSkipFirst, provider,
                                           nullptr, false, kCGRenderingIntentDefault);
    ASSERT_TRUE(image);
    EXPECT_EQ(CGImageGetWidth(image), 3u);
    EXPECT_EQ(CGImageGetHeight(image), 2u);
    EXPECT_EQ(CGImageGetBytesPerRow(image), 12u);
    EXPECT_EQ(CGImageGetBitsPerComponent(image), 8u);
    EXPECT_EQ(CGImageGetAlphaInfo(image), kCGImageAlphaNoneSkipFirst);
    EXPECT_EQ(CGImageGetColorSpace(image)->model(), CGColorSpaceModel::RGB);
    EXPECT_FALSE(CGImageGetShouldInterpolate(image));
    EXPECT_FALSE(CGImageCreate(3, 3, 8, 32, 12, rgb, kCGImageAlphaNoneSkipFirst, provider, nullptr, false,
                               kCGRenderingIntentDefault));
    EXPECT_FALSE(CGImageCreate(3, 2, 8, 32, 12, rgb, kCGImageAlphaFirst, provider, nullptr, false,
                               kCGRenderingIntentDefault));
}

} // namespace
