#include "platform/graphics/UprightReduction.h"

#include "platform/graphics/UprightDrawing.h"
#include "tests/support/Bitmaps.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using bitmaps::Rgb;

namespace {

// A BGRA bitmap of its own, as Cairo keeps pixels, cleared to a marker that no reduction makes.
struct Bgra {
    Bgra(size_t width, size_t height) : bytes(width * height * 4, 0x5A), width(width), height(height) {}
    BitmapView view() { return {bytes.data(), width, height, width * 4, CGPixelLayout::BGRA}; }
    std::array<int, 4> at(size_t x, size_t y) const { // r, g, b, a
        const uint8_t* p = &bytes[(y * width + x) * 4];
        return {p[2], p[1], p[0], p[3]};
    }
    std::vector<uint8_t> bytes;
    size_t width, height;
};

BitmapView viewOf(const CGImage& image) {
    return {const_cast<uint8_t*>(image.row(0)), image.width(), image.height(), image.bytesPerRow(),
            image.layout()};
}

// An image of one layout from bytes given row by row.
CGImageRef imageOf(size_t width, size_t height, CGPixelLayout layout, std::vector<uint8_t> bytes) {
    const CGBitmapInfo info = bitmapInfoOf(layout);
    const auto space =
        layout == CGPixelLayout::Gray ? CGColorSpaceCreateDeviceGray() : CGColorSpaceCreateDeviceRGB();
    const size_t perPixel = bytesPerPixelOf(layout);
    return CGImageCreate(width, height, 8, perPixel * 8, width * perPixel, space, info,
                         CGDataProviderCreateWithCFData(bytes), nullptr, true, kCGRenderingIntentDefault);
}

// At the displayed size the tent reads one pixel: each orientation must place every pixel exactly
// where the platform's upright drawing puts it.
TEST(UprightReduction, PlacesEveryPixelAsTheOrientationShowsIt) {
    const CGImageRef stored = bitmaps::numbered(5, 3);
    for (int raw = 0; raw < 8; ++raw) {
        const auto orientation = UIImageOrientation(raw);
        const bool swaps = UIImageOrientationSwapsSides(orientation);
        const size_t width = swaps ? 3 : 5, height = swaps ? 5 : 3;
        const CGImageRef upright = drawUpright(*stored, orientation, width, height);
        ASSERT_TRUE(upright);
        Bgra dest(width, height);
        reduceUprightInto(dest.view(), viewOf(*stored), orientation);
        for (size_t y = 0; y < height; ++y)
            for (size_t x = 0; x < width; ++x) {
                const Rgb expected = bitmaps::rgbAt(*upright, x, y);
                const auto actual = dest.at(x, y);
                EXPECT_EQ((std::array<int, 4>{expected[0], expected[1], expected[2], 255}), actual)
                    << "orientation " << raw << " at " << x << "," << y;
            }
    }
}

// Two pixels side by side averaged into one, from every layout into Cairo's.
TEST(UprightReduction, ConvertsEveryLayoutToPremultipliedBgra) {
    struct Case {
        const char* name;
        CGPixelLayout layout;
        std::vector<uint8_t> bytes;
        std::array<int, 4> expected; // r, g, b, a
    } cases[] = {
        {"XRGB", CGPixelLayout::XRGB, {0, 200, 100, 0, 0, 100, 50, 20}, {150, 75, 10, 255}},
        {"RGBA", CGPixelLayout::RGBA, {200, 100, 0, 255, 0, 0, 0, 0}, {100, 50, 0, 128}},
        {"BGRA", CGPixelLayout::BGRA, {0, 100, 200, 255, 0, 0, 0, 0}, {100, 50, 0, 128}},
        {"Gray", CGPixelLayout::Gray, {40, 80}, {60, 60, 60, 255}},
    };
    for (const Case& c : cases) {
        const CGImageRef image = imageOf(2, 1, c.layout, c.bytes);
        ASSERT_TRUE(image) << c.name;
        Bgra dest(1, 1);
        reduceUprightInto(dest.view(), viewOf(*image), UIImageOrientation::Up);
        EXPECT_EQ(dest.at(0, 0), c.expected) << c.name;
    }
}

// One-pixel checks shrunk by an odd factor fade to their mean; premultiplied colour never
// exceeds its alpha.
TEST(UprightReduction, FinePatternsAverageAndAlphaStaysValid) {
    const size_t width = 1001, height = 999;
    std::vector<uint8_t> bytes(width * height * 4);
    for (size_t y = 0; y < height; ++y)
        for (size_t x = 0; x < width; ++x) {
            uint8_t* p = &bytes[(y * width + x) * 4];
            const uint8_t alpha = uint8_t((x * 7 + y * 13) % 256);
            const uint8_t level = ((x + y) & 1) ? alpha : 0;
            p[0] = level, p[1] = uint8_t(alpha / 2), p[2] = alpha, p[3] = alpha; // R G B A
        }
    const CGImageRef image = imageOf(width, height, CGPixelLayout::RGBA, bytes);
    Bgra dest(97, 89);
    reduceUprightInto(dest.view(), viewOf(*image), UIImageOrientation::Up);
    double worst = 0;
    for (size_t y = 0; y < dest.height; ++y)
        for (size_t x = 0; x < dest.width; ++x) {
            const auto [r, g, b, a] = dest.at(x, y);
            ASSERT_LE(std::max({r, g, b}), a) << x << "," << y;
            ASSERT_GT(a, 64) << x << "," << y;
            worst = std::max(worst, std::abs(double(r) / a - 0.5)); // half the cells show their alpha
        }
    EXPECT_LT(worst, 0.05);
}

// Stretched to fill a box of other proportions, one axis may grow while the other shrinks: the
// growing one interpolates between its pixels and holds its edge colours.
TEST(UprightReduction, AnEnlargedAxisInterpolatesLinearly) {
    const CGImageRef columns = bitmaps::xrgb(2, 40, [](size_t x, size_t) {
        return x ? Rgb{255, 255, 255} : Rgb{0, 0, 0};
    });
    Bgra dest(8, 4);
    reduceUprightInto(dest.view(), viewOf(*columns), UIImageOrientation::Up);
    const int expected[] = {0, 0, 32, 96, 159, 223, 255, 255};
    for (size_t y = 0; y < dest.height; ++y)
        for (size_t x = 0; x < dest.width; ++x)
            EXPECT_NEAR(dest.at(x, y)[1], expected[x], 1) << x << "," << y;
}

} // namespace
