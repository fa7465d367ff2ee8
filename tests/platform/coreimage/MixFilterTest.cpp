#include "platform/coreimage/CIFilter.h"
#include "platform/graphics/UIGraphics.h"
#include "tests/platform/coreimage/Pictures.h"
#include "tests/support/TestData.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace pictures;

namespace {

CIImageRef mix(const CGImageRef& input, const CGImageRef& background, double amount) {
    return CIImage::imageWithCGImage(input)->imageByApplyingFilter(
        "CIMix",
        {{kCIInputBackgroundImageKey, CIImage::imageWithCGImage(background)}, {kCIInputAmountKey, amount}});
}

Pixel lerp(const Pixel& background, const Pixel& input, double amount) {
    Pixel out;
    for (size_t c = 0; c < 4; ++c)
        out[c] = uint8_t(std::lround(background[c] + amount * (input[c] - background[c])));
    return out;
}

// Pixels of actual that differ from expected(x, y) by more than one level in any byte.
int countOff(const CGImage& actual, const std::function<Pixel(size_t, size_t)>& expected) {
    int off = 0;
    for (size_t y = 0; y < actual.height(); ++y)
        for (size_t x = 0; x < actual.width(); ++x) {
            const Pixel a = at(actual, x, y), e = expected(x, y);
            for (size_t c = 0; c < 4; ++c)
                if (std::abs(a[c] - e[c]) > 1) {
                    if (off++ == 0)
                        ADD_FAILURE() << "first difference at (" << x << ", " << y << ") byte " << c;
                    break;
                }
        }
    return off;
}

} // namespace

TEST(CIMix, EndsGiveOneImageByteForByteAndBeyondThemTheyClamp) {
    const CGImageRef input = translucent(67, 41, 1), background = translucent(67, 41, 2);
    const struct {
        double amount;
        const CGImageRef& expected;
    } cases[] = {{0, background},
                 {-0.5, background},
                 {std::numeric_limits<double>::quiet_NaN(), background},
                 {1, input},
                 {3, input}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        const CGImageRef out = render(mix(input, background, c.amount));
        ASSERT_TRUE(out);
        ASSERT_EQ(out->layout(), CGPixelLayout::BGRA);
        ASSERT_EQ(out->width(), 67u);
        for (size_t y = 0; y < out->height(); ++y)
            ASSERT_TRUE(std::equal(out->row(y), out->row(y) + 67 * 4, c.expected->row(y))) << "row " << y;
    }
}

TEST(CIMix, InBetweenIsTheLinearMixOfEveryByteAlphaIncluded) {
    const CGImageRef input = translucent(67, 41, 3), background = translucent(67, 41, 4);
    for (const double amount : {0.5, 0.8, 0.01}) {
        SCOPED_TRACE(amount);
        const CGImageRef out = render(mix(input, background, amount));
        ASSERT_TRUE(out);
        auto expected = [&](size_t x, size_t y) {
            return lerp(at(*background, x, y), at(*input, x, y), amount);
        };
        EXPECT_EQ(countOff(*out, expected), 0);
    }
}

// The blend screen's case: a library photo, redrawn to 1024 × 768, over a 1080 × 1080 stock picture.
TEST(CIMix, APhotoOverALargerPictureMeetsItAtTheBottomLeftAndFadesBeyond) {
    UIGraphicsBeginImageContextWithOptions(CGSizeMake(1024, 768), false, 1.0);
    test_data::orientationPhoto("Landscape_1")->drawInRect(CGRectMake(0, 0, 1024, 768));
    const CGImageRef photo = UIGraphicsGetImageFromCurrentImageContext()->CGImage();
    UIGraphicsEndImageContext();
    const CGImageRef picture = opaque(1080, 1080, 11);
    const double amount = 0.8;

    const CIImageRef blend = mix(photo, picture, amount);
    ASSERT_TRUE(blend);
    EXPECT_EQ(blend->extent(), CGRectMake(0, 0, 1080, 1080));
    const CGImageRef out = render(blend);
    ASSERT_TRUE(out);
    ASSERT_EQ(out->width(), 1080u);
    ASSERT_EQ(out->height(), 1080u);

    const size_t photoTop = 1080 - 768; // in rows from the top
    auto expected = [&](size_t x, size_t y) {
        const bool inPhoto = x < 1024 && y >= photoTop;
        return lerp(at(*picture, x, y), inPhoto ? at(*photo, x, y - photoTop) : Pixel{}, amount);
    };
    // The photo's bottom-left pixel over the picture's; just above the photo, the picture alone
    // at a fifth of its strength (alpha 51).
    EXPECT_EQ(at(*out, 0, 1079), expected(0, 1079));
    EXPECT_EQ(at(*out, 0, photoTop - 1)[3], 51);
    EXPECT_EQ(at(*out, 1079, 1079)[3], 51);
    EXPECT_EQ(countOff(*out, expected), 0);
}

TEST(CIMix, FeedsAnotherMix) {
    // Opaque layouts are converted through the render's row buffers, which must not collide.
    const CGImageRef a = opaque(23, 19, 5), b = translucent(23, 19, 6), c = opaque(23, 19, 7);
    const CIImageRef inner = mix(a, b, 0.25);
    const CIImageRef outer = CIImage::imageWithCGImage(c)->imageByApplyingFilter(
        "CIMix", {{kCIInputBackgroundImageKey, inner}, {kCIInputAmountKey, 0.5}});
    const CGImageRef out = render(outer);
    ASSERT_TRUE(out);
    // Two roundings: within two levels.
    int off = 0;
    for (size_t y = 0; y < 19; ++y)
        for (size_t x = 0; x < 23; ++x) {
            const Pixel e = lerp(lerp(at(*b, x, y), at(*a, x, y), 0.25), at(*c, x, y), 0.5),
                        o = at(*out, x, y);
            for (size_t i = 0; i < 4; ++i)
                off += std::abs(o[i] - e[i]) > 2;
        }
    EXPECT_EQ(off, 0);
}

TEST(CIFilter, AnUnknownNameOrAMissingImageYieldsNothing) {
    EXPECT_EQ(CIFilter::filterWithName("CIMixx"), nullptr);
    const CIImageRef image = CIImage::imageWithCGImage(translucent(4, 4, 8));
    EXPECT_EQ(image->imageByApplyingFilter("CIBlendWithMask", {{kCIInputBackgroundImageKey, image}}),
              nullptr);
    EXPECT_EQ(image->imageByApplyingFilter("CIMix", {{kCIInputAmountKey, 0.5}}), nullptr);

    const auto filter = CIFilter::filterWithName("CIMix");
    ASSERT_TRUE(filter);
    EXPECT_EQ(filter->name(), "CIMix");
    filter->setValue(image, kCIInputImageKey);
    filter->setValue(0.5, kCIInputBackgroundImageKey); // a number where an image belongs
    EXPECT_EQ(filter->outputImage(), nullptr);
}

TEST(CIFilter, MixWithoutAnAmountGivesTheInput) {
    const CGImageRef input = translucent(9, 5, 9);
    const auto filter = CIFilter::filterWithName("CIMix");
    filter->setValue(CIImage::imageWithCGImage(input), kCIInputImageKey);
    filter->setValue(CIImage::imageWithCGImage(translucent(9, 5, 10)), kCIInputBackgroundImageKey);
    const CGImageRef out = render(filter->outputImage());
    ASSERT_TRUE(out);
    EXPECT_EQ(countOff(*out, [&](size_t x, size_t y) { return at(*input, x, y); }), 0);
}
