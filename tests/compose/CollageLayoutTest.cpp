#include "compose/CollageLayout.h"

#include "compose/SolidColorImage.h"

#include <gtest/gtest.h>

namespace {

struct SplitCounts {
    int photos;
    size_t splits, twoPart, threePart;
    CollageSplit first;
};

class CollageSplitsTest : public ::testing::TestWithParam<SplitCounts> {};

std::string name(const ::testing::TestParamInfo<SplitCounts>& info) {
    return std::to_string(info.param.photos) + "Photos";
}

void expectFrames(const std::vector<CGRect>& actual, const std::vector<CGRect>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(CGRectEqualToRect(actual[i], expected[i]))
            << "cell " << i << ": " << actual[i].origin.x << ", " << actual[i].origin.y << ", "
            << actual[i].size.width << ", " << actual[i].size.height;
}

// Alpha of the thumbnail's pixel at (x, y) and whether it is the light-gray filling there.
struct Pixel {
    int alpha, gray;
};
Pixel pixelAt(const UIImage& image, size_t x, size_t y) {
    const uint8_t* p = image.CGImage()->row(y) + 4 * x; // B G R A
    return {p[3], p[1]};
}

} // namespace

TEST_P(CollageSplitsTest, CountsAndFirstSplit) {
    const SplitCounts& expected = GetParam();
    const auto splits = collageSplits(expected.photos);
    EXPECT_EQ(splits.size(), expected.splits);
    size_t two = 0, three = 0;
    for (const auto& split : splits) {
        (split.size() == 2 ? two : three) += 1;
        int sum = 0;
        for (int part : split) {
            EXPECT_GE(part, 1);
            EXPECT_LE(part, 5);
            sum += part;
        }
        EXPECT_EQ(sum, expected.photos);
    }
    EXPECT_EQ(two, expected.twoPart);
    EXPECT_EQ(three, expected.threePart);
    if (!expected.first.empty()) {
        ASSERT_FALSE(splits.empty());
        EXPECT_EQ(splits.front(), expected.first);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Photos, CollageSplitsTest,
    ::testing::Values(SplitCounts{0, 0, 0, 0, {}}, SplitCounts{1, 0, 0, 0, {}},
                      SplitCounts{2, 1, 1, 0, {1, 1}}, SplitCounts{3, 3, 2, 1, {1, 1, 1}},
                      SplitCounts{4, 6, 3, 3, {1, 1, 2}}, SplitCounts{5, 10, 4, 6, {1, 1, 3}},
                      SplitCounts{6, 15, 5, 10, {1, 1, 4}}, SplitCounts{7, 19, 4, 15, {1, 1, 5}},
                      SplitCounts{8, 21, 3, 18, {1, 2, 5}}, SplitCounts{9, 21, 2, 19, {1, 3, 5}},
                      SplitCounts{16, 0, 0, 0, {}}),
    name);

TEST(CollageSplits, ComeInLexicographicOrder) {
    EXPECT_EQ(collageSplits(4),
              (std::vector<CollageSplit>{{1, 1, 2}, {1, 2, 1}, {1, 3}, {2, 1, 1}, {2, 2}, {3, 1}}));
    const auto nine = collageSplits(9);
    ASSERT_EQ(nine.size(), 21u);
    EXPECT_EQ(nine[16], (CollageSplit{4, 5}));
    EXPECT_EQ(nine[20], (CollageSplit{5, 4}));
}

TEST(CollageCellFrames, ColumnsAndRowsOfTheExample) {
    expectFrames(collageCellFrames({1, 2}, CGSizeMake(300, 400), 2, CollageAxis::Columns),
                 {CGRectMake(2, 2, 147, 396), CGRectMake(151, 2, 147, 197), CGRectMake(151, 201, 147, 197)});
    // The same with the axes exchanged: rows from the top, each filled from the left.
    expectFrames(collageCellFrames({1, 2}, CGSizeMake(400, 300), 2, CollageAxis::Rows),
                 {CGRectMake(2, 2, 396, 147), CGRectMake(2, 151, 197, 147), CGRectMake(201, 151, 197, 147)});
}

TEST(CollageCellFrames, SpacingIsTakenAsGivenWithoutRoundingOrClamping) {
    // No spacing: the cells touch each other and the edges.
    expectFrames(collageCellFrames({1, 2}, CGSizeMake(300, 400), 0, CollageAxis::Columns),
                 {CGRectMake(0, 0, 150, 400), CGRectMake(150, 0, 150, 200), CGRectMake(150, 200, 150, 200)});
    // Thirds of 301 - 4 * 3 stay fractional.
    const auto thirds = collageCellFrames({1, 1, 1}, CGSizeMake(301, 100), 3, CollageAxis::Columns);
    ASSERT_EQ(thirds.size(), 3u);
    EXPECT_DOUBLE_EQ(thirds[1].origin.x, (301.0 - 12) / 3 + 6);
    EXPECT_DOUBLE_EQ(thirds[1].size.width, (301.0 - 12) / 3);
    // Too much spacing for the size: cells of negative extent, as computed.
    expectFrames(collageCellFrames({1, 1}, CGSizeMake(40, 40), 25, CollageAxis::Columns),
                 {CGRectMake(25, 25, -17.5, -10), CGRectMake(32.5, 25, -17.5, -10)});
    EXPECT_TRUE(collageCellFrames({}, CGSizeMake(300, 400), 2, CollageAxis::Rows).empty());
}

TEST(CollageThumbnail, LightGrayCellsWithTwoPointMarginsOnATransparentGround) {
    const auto fill = solidColorImage(UIColor::lightGrayColor(), CGSizeMake(1, 1));
    for (const auto& [split, axis] : {std::pair{CollageSplit{1, 2}, CollageAxis::Columns},
                                      std::pair{CollageSplit{2, 2, 1}, CollageAxis::Rows}}) {
        const auto thumbnail = collageThumbnail(split, CGRectMake(0, 0, 50, 50), axis, fill);
        ASSERT_TRUE(thumbnail);
        EXPECT_EQ(thumbnail->scale(), 2);
        ASSERT_EQ(thumbnail->CGImage()->width(), 100u);
        // Two points (four pixels) clear on each side, the filling just inside.
        for (size_t along : {size_t(10), size_t(40), size_t(90)}) {
            EXPECT_EQ(pixelAt(*thumbnail, 3, along).alpha, 0);
            EXPECT_EQ(pixelAt(*thumbnail, 96, along).alpha, 0);
            EXPECT_EQ(pixelAt(*thumbnail, along, 3).alpha, 0);
            EXPECT_EQ(pixelAt(*thumbnail, along, 96).alpha, 0);
            EXPECT_EQ(pixelAt(*thumbnail, 4, along).alpha, 255);
            EXPECT_EQ(pixelAt(*thumbnail, along, 95).alpha, 255);
        }
        EXPECT_EQ(pixelAt(*thumbnail, 20, 20).gray, 170);
    }
    EXPECT_FALSE(collageThumbnail({1, 1}, CGRectMake(0, 0, 0, 0), CollageAxis::Columns, fill));
}

TEST(SolidColorImage, FillsEveryPixelAtTheScreenScale) {
    const auto image = solidColorImage(UIColor::lightGrayColor(), CGSizeMake(1, 1));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size().width, 1);
    ASSERT_EQ(image->CGImage()->width(), 2u);
    for (size_t y = 0; y < 2; ++y)
        for (size_t x = 0; x < 2; ++x) {
            EXPECT_EQ(pixelAt(*image, x, y).alpha, 255);
            EXPECT_EQ(pixelAt(*image, x, y).gray, 170);
        }
    EXPECT_FALSE(solidColorImage(UIColor::blackColor(), CGSizeZero));
}
