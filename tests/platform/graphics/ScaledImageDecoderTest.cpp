#include "platform/graphics/ScaledImageDecoder.h"

#include "platform/foundation/FileManager.h"
#include "tests/support/Bitmaps.h"
#include "tests/support/TestData.h"

#include <gtest/gtest.h>

namespace {

std::vector<uint8_t> jpegOf(size_t width, size_t height) {
    return *ImageCodec::encodeJPEG(*bitmaps::numbered(width, height), 90);
}

std::vector<uint8_t> fileBytes(const std::string& path) {
    return *FileManager::defaultManager().readFile(path, 64u << 20);
}

} // namespace

// 1000 x 800: the scales give 125 x 100, 250 x 200, 500 x 400 and the whole.
TEST(ScaledImageDecoder, DecodesTheSmallestScaleThatCoversTheRequest) {
    struct Case {
        CGSize box;
        ImageFitMode mode;
        size_t width, height;
    };
    const Case cases[] = {
        {{100, 100}, ImageFitMode::AspectFit, 125, 100},  // needs 100 x 80
        {{125, 125}, ImageFitMode::AspectFit, 125, 100},  // exactly 1/8
        {{126, 126}, ImageFitMode::AspectFit, 250, 200},  // a pixel more: 1/4
        {{300, 300}, ImageFitMode::AspectFit, 500, 400},  // needs 300 x 240
        {{300, 300}, ImageFitMode::AspectFill, 500, 400}, // needs 375 x 300
        {{600, 600}, ImageFitMode::AspectFit, 1000, 800}, // needs 600 x 480: only the whole covers it
        {{-1, -1}, ImageFitMode::AspectFit, 1000, 800},   // the full size
    };
    const auto jpeg = jpegOf(1000, 800);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.box.width << (c.mode == ImageFitMode::AspectFill ? " fill" : " fit"));
        const auto decoded = ScaledImageDecoder::decode(jpeg, c.box, c.mode);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->image->width(), c.width);
        EXPECT_EQ(decoded->image->height(), c.height);
    }
}

// Stored 1200 x 1800 and shown turned (EXIF 6) as 1800 x 1200: a 225 box needs 225 x 150 shown,
// 150 x 225 stored, which 1/8 gives; read unturned it would have needed 1/4.
TEST(ScaledImageDecoder, CoversTheRequestAsThePictureIsShown) {
    const auto decoded = ScaledImageDecoder::decode(
        fileBytes(test_data::path("exif-orientation/Landscape_6.jpg")), {225, 225}, ImageFitMode::AspectFit);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->orientation, UIImageOrientation::Right);
    EXPECT_EQ(decoded->image->width(), 150u);
    EXPECT_EQ(decoded->image->height(), 225u);
}

// The 1/8 decode averages each 8 x 8 block, so a fine pattern fades to its mean.
TEST(ScaledImageDecoder, ReducedPixelsAreBlockMeans) {
    const auto stripes = bitmaps::xrgb(256, 256, [](size_t x, size_t) {
        return bitmaps::Rgb{uint8_t(x % 2 ? 200 : 40), 120, 120};
    });
    const auto decoded =
        ScaledImageDecoder::decode(*ImageCodec::encodeJPEG(*stripes, 100), {32, 32}, ImageFitMode::AspectFit);
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->image->width(), 32u);
    EXPECT_NEAR(bitmaps::rgbAt(*decoded->image, 16, 16)[0], 120, 4);
}

// The scaled decodes go through the reader of the whole one: a cut file that ends with an
// end-of-image marker all the same is no picture at any scale, as it is none whole.
TEST(ScaledImageDecoder, CutJpegsAreNoPictureAtAnyScale) {
    const auto jpeg = jpegOf(64, 48);
    ASSERT_TRUE(ScaledImageDecoder::decode(jpeg, {8, 8}, ImageFitMode::AspectFit));
    int accepted = 0;
    for (size_t n = 2; n < jpeg.size() - 2; ++n) {
        std::vector<uint8_t> cut(jpeg.begin(), jpeg.begin() + std::ptrdiff_t(n));
        cut.insert(cut.end(), {0xFF, 0xD9});
        for (const CGSize box : {CGSizeMake(8, 8), CGSizeMake(-1, -1)})
            accepted += ScaledImageDecoder::decode(cut, box, ImageFitMode::AspectFit) ? 1 : 0;
    }
    EXPECT_EQ(accepted, 0) << "cut JPEGs taken for pictures";
}

TEST(ScaledImageDecoder, BrokenDataGivesNothing) {
    auto truncated = jpegOf(400, 300);
    truncated.resize(truncated.size() / 2);
    auto png = *ImageCodec::encodePNG(*bitmaps::numbered(40, 30));
    const std::vector<uint8_t> text = {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'};
    for (const auto& bytes : {truncated, text, std::vector<uint8_t>{}})
        EXPECT_FALSE(ScaledImageDecoder::decode(bytes, {50, 50}, ImageFitMode::AspectFit));
    const auto whole = ScaledImageDecoder::decode(png, {10, 10}, ImageFitMode::AspectFit);
    ASSERT_TRUE(whole) << "PNG has no scaled decoding: whole";
    EXPECT_EQ(whole->image->width(), 40u);
}
