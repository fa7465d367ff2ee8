/*
 * Checks how CGContextDrawImage resamples. Reductions must average fine patterns, and enlargements
 * must follow the interpolation quality and the image's shouldInterpolate flag. High quality must
 * also be smooth, free of ringing and exact at the edges, and the same across pixel layouts and
 * mirroring. It must keep premultiplied alpha valid as well. Each test draws small bitmaps into a
 * fresh context and measures the result, mostly through the green channel, using helpers that
 * reduce it to a mean and deviation, a set of levels, or a row and its sharpest bend.
 */
#include "platform/graphics/CGContext.h"
#include "platform/graphics/PixelLayout.h"
#include "tests/support/Bitmaps.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <set>

using bitmaps::Rgb;

namespace {

struct Stats {
    double mean = 0, deviation = 0;
};

// Mean and standard deviation of green from a running sum and sum of squares, with variance taken
// as E[g²] - mean². The max with 0 keeps rounding from taking the root of a small negative number.
Stats greenStats(const CGImage& image) {
    double sum = 0, squares = 0;
    const double count = double(image.width() * image.height());
    for (size_t y = 0; y < image.height(); ++y)
        for (size_t x = 0; x < image.width(); ++x) {
            const double g = bitmaps::rgbAt(image, x, y)[1];
            sum += g;
            squares += g * g;
        }
    const double mean = sum / count;
    return {mean, std::sqrt(std::max(0.0, squares / count - mean * mean))};
}

Rgb grayLevel(bool on) {
    return on ? Rgb{255, 255, 255} : Rgb{0, 0, 0};
}

// Patterns finer than the target's pixels must average out, not alias into moiré.
TEST(Resample, LargeReductionsDoNotAlias) {
    struct Case {
        const char* name;
        size_t width, height, toWidth, toHeight;
        double angle;
        std::function<Rgb(size_t, size_t)> pattern;
        double mean;
    } cases[] = {
        {"checkerboard", 4032, 3024, 512, 512, 0, [](size_t x, size_t y) { return grayLevel((x + y) & 1); },
         127.5},
        {"columns", 4032, 3024, 512, 512, 0, [](size_t x, size_t) { return grayLevel(x & 1); }, 127.5},
        {"rows of three", 3000, 2000, 512, 512, 0, [](size_t, size_t y) { return grayLevel(y % 3 == 0); },
         85},
        {"turned checkerboard", 4032, 3024, 512, 512, -std::numbers::pi / 2,
         [](size_t x, size_t y) { return grayLevel((x + y) & 1); }, 127.5},
        {"odd factor", 1001, 999, 97, 89, 0, [](size_t x, size_t y) { return grayLevel((x / 2 + y) & 1); },
         127.5},
    };
    // Reductions run from about 8 times to the odd factor of 1001 to 97, about 10.3 times. That
    // last pattern alternates two-pixel columns on every row.
    for (const Case& c : cases) {
        const CGContextRef context = bitmaps::xrgbContext(c.toWidth, c.toHeight);
        // Translating by the target height and rotating by -π/2 draws the picture turned a
        // quarter, so the drawn rect swaps width and height.
        if (c.angle != 0) {
            CGContextTranslateCTM(context, 0, double(c.toHeight));
            CGContextRotateCTM(context, c.angle);
        }
        const CGSize drawn = c.angle != 0 ? CGSizeMake(double(c.toHeight), double(c.toWidth))
                                          : CGSizeMake(double(c.toWidth), double(c.toHeight));
        CGContextDrawImage(context, CGRectMake(0, 0, drawn.width, drawn.height),
                           bitmaps::xrgb(c.width, c.height, c.pattern));
        const Stats stats = greenStats(*CGBitmapContextCreateImage(context));
        // Averaging keeps the share of white; one row in three lit gives 255 / 3 = 85. A deviation
        // under 6 means no moiré bands survive.
        EXPECT_NEAR(stats.mean, c.mean, 3) << c.name;
        EXPECT_LT(stats.deviation, 6) << c.name;
    }
}

// Two columns, black and white, enlarged 32 times.
std::set<uint8_t> levelsAcrossEnlargement(CGInterpolationQuality quality, bool shouldInterpolate) {
    // A 2 x 1 source, black then white, drawn at 64 x 4. The distinct green levels of row 2 tell a
    // ramp of many levels from a hard step of just 0 and 255.
    const CGContextRef context = bitmaps::xrgbContext(64, 4);
    CGContextSetInterpolationQuality(context, quality);
    CGContextDrawImage(context, CGRectMake(0, 0, 64, 4),
                       bitmaps::xrgb(
                           2, 1, [](size_t x, size_t) { return grayLevel(x); }, shouldInterpolate));
    const CGImageRef image = CGBitmapContextCreateImage(context);
    std::set<uint8_t> levels;
    for (size_t x = 0; x < 64; ++x)
        levels.insert(bitmaps::rgbAt(*image, x, 2)[1]);
    return levels;
}

TEST(Resample, EnlargementIsSmoothUnlessInterpolationIsOff) {
    struct Case {
        CGInterpolationQuality quality;
        bool shouldInterpolate, smooth;
    } cases[] = {
        {kCGInterpolationHigh, true, true},    {kCGInterpolationHigh, false, true},
        {kCGInterpolationDefault, true, true}, {kCGInterpolationDefault, false, false},
        {kCGInterpolationNone, true, false},
    };
    for (const Case& c : cases) {
        const auto levels = levelsAcrossEnlargement(c.quality, c.shouldInterpolate);
        // High quality smooths whether or not the image asks for interpolation, the default
        // quality follows the image's flag, and None never smooths. More than 16 distinct levels
        // across 64 columns counts as smooth.
        if (c.smooth)
            EXPECT_GT(levels.size(), 16u) << "quality " << c.quality;
        else
            EXPECT_EQ(levels, (std::set<uint8_t>{0, 255})) << "quality " << c.quality;
    }
}

// The edges of an enlarged picture keep its colour instead of fading into what lies outside.
TEST(Resample, EnlargedEdgesKeepTheirColour) {
    const CGContextRef context = bitmaps::xrgbContext(40, 40);
    CGContextSetInterpolationQuality(context, kCGInterpolationHigh);
    CGContextDrawImage(context, CGRectMake(0, 0, 40, 40), bitmaps::xrgb(4, 4, [](size_t, size_t) {
                           return Rgb{200, 100, 50};
                       }));
    const CGImageRef image = CGBitmapContextCreateImage(context);
    // Exact equality along row 0 and column 39: not even one level of blending with anything
    // outside the picture.
    for (size_t i = 0; i < 40; ++i) {
        EXPECT_EQ(bitmaps::rgbAt(*image, i, 0), (Rgb{200, 100, 50})) << i;
        EXPECT_EQ(bitmaps::rgbAt(*image, 39, i), (Rgb{200, 100, 50})) << i;
    }
}

// One row of a picture enlarged eightfold into a context of the given quality.
std::vector<int> enlargedRow(const CGImageRef& image, CGInterpolationQuality quality) {
    // Eightfold in both directions, reading the middle row, height / 2, as green values.
    const size_t width = image->width() * 8, height = image->height() * 8;
    const CGContextRef context = bitmaps::xrgbContext(width, height);
    CGContextSetInterpolationQuality(context, quality);
    CGContextDrawImage(context, CGRectMake(0, 0, double(width), double(height)), image);
    const CGImageRef result = CGBitmapContextCreateImage(context);
    std::vector<int> row;
    for (size_t x = 0; x < width; ++x)
        row.push_back(bitmaps::rgbAt(*result, x, height / 2)[1]);
    return row;
}

// Largest absolute second difference along the row. A straight ramp scores 0, for example 0, 32,
// 64, while a kink scores its change of slope, so 0, 0, 32 gives 32.
int largestBend(const std::vector<int>& row) {
    int largest = 0;
    for (size_t x = 1; x + 1 < row.size(); ++x)
        largest = std::max(largest, std::abs(row[x - 1] - 2 * row[x] + row[x + 1]));
    return largest;
}

// Enlarged high, a bright dot becomes a smooth bump; bilinear interpolation makes a tent whose
// kinks show the source's pixel grid as steps along every edge.
TEST(Resample, HighQualityEnlargementHidesThePixelGrid) {
    // A 5 x 5 black picture with one white pixel in the middle.
    const CGImageRef dot =
        bitmaps::xrgb(5, 5, [](size_t x, size_t y) { return grayLevel(x == 2 && y == 2); });
    const int high = largestBend(enlargedRow(dot, kCGInterpolationHigh));
    const int bilinear = largestBend(enlargedRow(dot, kCGInterpolationDefault));
    // Bilinear's tent has kinks above 25, and high quality must bend less than half as sharply.
    EXPECT_GT(bilinear, 25);
    EXPECT_LT(high, bilinear / 2) << high;
}

// No visible light or dark fringe next to an enlarged edge between two middle grays: the
// overshoot stays within a twentieth of the step.
TEST(Resample, HighQualityEnlargementDoesNotRing) {
    // An 8 x 3 step from 90 to 170 at column 4.
    const CGImageRef step = bitmaps::xrgb(8, 3, [](size_t x, size_t) {
        const uint8_t level = x < 4 ? 90 : 170;
        return Rgb{level, level, level};
    });
    const auto row = enlargedRow(step, kCGInterpolationHigh);
    // A twentieth of the 80-level step is 4, so values must stay within 86 to 174, and the ends
    // must be exactly the flat levels.
    EXPECT_GE(*std::min_element(row.begin(), row.end()), 90 - 4);
    EXPECT_LE(*std::max_element(row.begin(), row.end()), 170 + 4);
    EXPECT_EQ(row.front(), 90);
    EXPECT_EQ(row.back(), 170);
}

// Gray layouts get a gray colour space and the rest RGB; bytes per row 0 leaves the row pitch to
// the context.
CGContextRef contextOf(CGPixelLayout layout, size_t width, size_t height) {
    const bool gray = layout == CGPixelLayout::Gray;
    return CGBitmapContextCreate(nullptr, width, height, 8, 0,
                                 gray ? CGColorSpaceCreateDeviceGray() : CGColorSpaceCreateDeviceRGB(),
                                 bitmapInfoOf(layout));
}

// The picture copied pixel for pixel into another layout.
CGImageRef converted(const CGImageRef& image, CGPixelLayout layout) {
    const CGContextRef context = contextOf(layout, image->width(), image->height());
    CGContextDrawImage(context, CGRectMake(0, 0, double(image->width()), double(image->height())), image);
    return CGBitmapContextCreateImage(context);
}

// Every layout and a mirrored drawing enlarge alike: the same colours as XRGB into XRGB.
TEST(Resample, HighQualityEnlargementIsTheSameInEveryLayout) {
    const CGImageRef picture = bitmaps::xrgb(6, 5, [](size_t x, size_t y) {
        // Channels step by 40 across and 50 down, up to 200, with the diagonal set apart, so
        // neighbouring pixels differ.
        return Rgb{uint8_t(40 * x), uint8_t(50 * y), uint8_t(x == y ? 250 : 20)};
    });
    const auto enlarge = [&](CGPixelLayout source, CGPixelLayout dest, bool mirrored) {
        const CGContextRef context = contextOf(dest, 48, 40);
        CGContextSetInterpolationQuality(context, kCGInterpolationHigh);
        // Translating by the height and scaling y by -1 flips the drawing top to bottom, so result
        // row y matches reference row 39 - y.
        if (mirrored) {
            CGContextTranslateCTM(context, 0, 40);
            CGContextScaleCTM(context, 1, -1);
        }
        CGContextDrawImage(context, CGRectMake(0, 0, 48, 40), converted(picture, source));
        return CGBitmapContextCreateImage(context);
    };
    const CGImageRef reference = enlarge(CGPixelLayout::XRGB, CGPixelLayout::XRGB, false);
    const struct Case {
        CGPixelLayout source, dest;
        bool mirrored;
    } cases[] = {
        {CGPixelLayout::XRGB, CGPixelLayout::XRGB, true},  {CGPixelLayout::BGRA, CGPixelLayout::BGRA, false},
        {CGPixelLayout::RGBA, CGPixelLayout::RGBA, true},  {CGPixelLayout::XRGB, CGPixelLayout::BGRA, false},
        {CGPixelLayout::BGRA, CGPixelLayout::XRGB, false},
    };
    for (const Case& c : cases) {
        const CGImageRef result = enlarge(c.source, c.dest, c.mirrored);
        for (size_t y = 0; y < 40; ++y)
            for (size_t x = 0; x < 48; ++x) {
                const Rgb expected = bitmaps::rgbAt(*reference, x, c.mirrored ? 39 - y : y);
                const Rgb actual = bitmaps::rgbAt(*result, x, y);
                // Within 1 level per channel, leaving room for rounding in the layout conversions.
                for (size_t i = 0; i < 3; ++i)
                    ASSERT_NEAR(actual[i], expected[i], 1)
                        << int(c.source) << " to " << int(c.dest) << " at " << x << ", " << y;
            }
    }
}

// Enlarging a sharp edge between opaque and clear keeps premultiplied pixels valid.
TEST(Resample, HighQualityEnlargementKeepsPremultipliedColourWithinAlpha) {
    // 4 x 4 pixels of four bytes each, all zero and so fully clear.
    std::vector<uint8_t> bytes(4 * 4 * 4, 0);
    for (size_t y = 1; y < 3; ++y)
        for (size_t x = 1; x < 3; ++x) {
            uint8_t* p = &bytes[(y * 4 + x) * 4];
            p[0] = 255, p[1] = 40, p[2] = 255, p[3] = 255; // B G R A
        }
    // 16 bytes a row, alpha premultiplied and first in little-endian words, which puts B, G, R, A
    // in memory as the buffer was filled.
    const CGImageRef square =
        CGImageCreate(4, 4, 8, 32, 16, CGColorSpaceCreateDeviceRGB(),
                      kCGImageAlphaPremultipliedFirst | kCGBitmapByteOrder32Little,
                      CGDataProviderCreateWithCFData(bytes), nullptr, true, kCGRenderingIntentDefault);
    const CGContextRef context = contextOf(CGPixelLayout::BGRA, 32, 32);
    CGContextSetInterpolationQuality(context, kCGInterpolationHigh);
    // Eightfold, to 32 x 32.
    CGContextDrawImage(context, CGRectMake(0, 0, 32, 32), square);
    const CGImageRef result = CGBitmapContextCreateImage(context);
    int partial = 0;
    for (size_t y = 0; y < 32; ++y) {
        const uint8_t* p = result->row(y);
        for (size_t x = 0; x < 32; ++x, p += 4) {
            // No colour byte of a premultiplied pixel may exceed its alpha; a filter that
            // overshoots next to the clear border would break this.
            ASSERT_LE(std::max({p[0], p[1], p[2]}), p[3]) << x << ", " << y;
            partial += p[3] > 0 && p[3] < 255;
        }
    }
    // Some partly covered pixels must exist, so the edge was really blended and the check above
    // had something to test.
    EXPECT_GT(partial, 0);
}

} // namespace
