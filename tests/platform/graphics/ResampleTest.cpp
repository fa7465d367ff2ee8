#include "Bitmaps.h"
#include "platform/graphics/CGContext.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <set>

using bitmaps::Rgb;

namespace {

struct Stats {
    double mean = 0, deviation = 0;
};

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
    for (const Case& c : cases) {
        const CGContextRef context = bitmaps::xrgbContext(c.toWidth, c.toHeight);
        if (c.angle != 0) {
            CGContextTranslateCTM(context, 0, double(c.toHeight));
            CGContextRotateCTM(context, c.angle);
        }
        const CGSize drawn = c.angle != 0 ? CGSizeMake(double(c.toHeight), double(c.toWidth))
                                          : CGSizeMake(double(c.toWidth), double(c.toHeight));
        CGContextDrawImage(context, CGRectMake(0, 0, drawn.width, drawn.height),
                           bitmaps::xrgb(c.width, c.height, c.pattern));
        const Stats stats = greenStats(*CGBitmapContextCreateImage(context));
        EXPECT_NEAR(stats.mean, c.mean, 3) << c.name;
        EXPECT_LT(stats.deviation, 6) << c.name;
    }
}

// Two columns, black and white, enlarged 32 times.
std::set<uint8_t> levelsAcrossEnlargement(CGInterpolationQuality quality, bool shouldInterpolate) {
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
    for (size_t i = 0; i < 40; ++i) {
        EXPECT_EQ(bitmaps::rgbAt(*image, i, 0), (Rgb{200, 100, 50})) << i;
        EXPECT_EQ(bitmaps::rgbAt(*image, 39, i), (Rgb{200, 100, 50})) << i;
    }
}

} // namespace
