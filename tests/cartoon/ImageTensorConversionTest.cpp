#include "cartoon/ImageTensorConversion.h"

#include "tests/cartoon/TestImages.h"
#include "tests/support/CaseNames.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

using test_images::Rgb;

constexpr int kSide = 512;
constexpr size_t kValues = size_t{kSide} * kSide * 3;

std::vector<float> inputValues(const CGImageRef& image, int orientation = 0) {
    const auto data = imageToInputData(image, kSide, kSide, orientation);
    return data ? test_images::floats(*data) : std::vector<float>{};
}

// The byte that a uniform model output of value v becomes.
uint8_t outputByteOf(float value) {
    const auto image =
        outputDataToImage(test_images::bytesOf(std::vector<float>(kValues, value)), kSide, kSide, 4, 4);
    return image ? test_images::rgbAt(*image->CGImage(), 1, 1)[0] : 0;
}

TEST(ImageToInputData, GivesThreeValuesPerPixelInOrderRedGreenBlue) {
    const auto values = inputValues(test_images::solid(40, 30, {0, 255, 127}));
    ASSERT_EQ(values.size(), kValues);
    for (const size_t pixel : {size_t{0}, size_t{kSide * kSide / 2 + 17}, size_t{kSide * kSide - 1}}) {
        EXPECT_FLOAT_EQ(values[pixel * 3], -1.0f);
        EXPECT_FLOAT_EQ(values[pixel * 3 + 1], 1.0f);
        EXPECT_FLOAT_EQ(values[pixel * 3 + 2], -0.003921569f);
    }
}

TEST(ImageToInputData, MapsBytesAroundTheMiddle) {
    const auto values = inputValues(test_images::solid(8, 8, {128, 1, 254}));
    ASSERT_EQ(values.size(), kValues);
    EXPECT_FLOAT_EQ(values[0], 0.003921569f);
    EXPECT_FLOAT_EQ(values[1], -0.99215686f);
    EXPECT_FLOAT_EQ(values[2], 0.99215686f);
}

TEST(ImageToInputData, RefusesWhatCannotBeDrawn) {
    EXPECT_FALSE(imageToInputData(nullptr, kSide, kSide, 0));
    EXPECT_FALSE(imageToInputData(test_images::solid(4, 4, {1, 2, 3}), 0, kSide, 0));
}

// Each stored photo, drawn with its orientation, must give the input of the upright photo:
// turns and flips alike. Small differences come from the separate JPEG encodings.
class OrientationTable : public testing::TestWithParam<std::string> {
protected:
    static double meanDifference(const std::vector<float>& a, const std::vector<float>& b) {
        double sum = 0;
        for (size_t i = 0; i < a.size(); ++i)
            sum += std::fabs(a[i] - b[i]);
        return sum / static_cast<double>(a.size());
    }
    static std::vector<float> mirrored(const std::vector<float>& values) {
        std::vector<float> result(values.size());
        for (size_t row = 0; row < kSide; ++row)
            for (size_t column = 0; column < kSide; ++column)
                for (size_t c = 0; c < 3; ++c)
                    result[(row * kSide + column) * 3 + c] =
                        values[(row * kSide + kSide - 1 - column) * 3 + c];
        return result;
    }
    static constexpr double kTolerance = 0.03;
};

TEST_P(OrientationTable, InputShowsThePhotoAsDisplayed) {
    const auto upright = test_images::photo(GetParam() + "_1");
    ASSERT_TRUE(upright);
    const auto reference = inputValues(upright->CGImage());
    ASSERT_EQ(reference.size(), kValues);
    // The photos are far from symmetric, so an unflipped picture could not pass.
    ASSERT_GT(meanDifference(reference, mirrored(reference)), 5 * kTolerance);
    for (int exif = 0; exif <= 8; ++exif) {
        const auto photo = test_images::photo(GetParam() + "_" + std::to_string(exif));
        ASSERT_TRUE(photo) << exif;
        const auto values = inputValues(photo->CGImage(), static_cast<int>(photo->imageOrientation()));
        ASSERT_EQ(values.size(), kValues) << exif;
        EXPECT_LT(meanDifference(values, reference), kTolerance) << "EXIF orientation " << exif;
    }
}

INSTANTIATE_TEST_SUITE_P(Photos, OrientationTable, testing::Values("Landscape", "Portrait"), CaseName());

TEST(ImageToInputData, DrawsOrientationsAboveSevenAsStored) {
    const auto photo = test_images::photo("Landscape_1");
    ASSERT_TRUE(photo);
    EXPECT_EQ(inputValues(photo->CGImage(), 8), inputValues(photo->CGImage(), 0));
    EXPECT_EQ(inputValues(photo->CGImage(), 100), inputValues(photo->CGImage(), 0));
}

TEST(FloatArray, DropsTheRemainderOfFourBytes) {
    const std::vector<float> values = {1.5f, -2.25f, 3.0f};
    const auto bytes = test_images::bytesOf(values);
    struct Case {
        size_t byteCount;
        size_t expected;
    };
    for (const auto& c : {Case{0, 0}, Case{3, 0}, Case{4, 1}, Case{7, 1}, Case{9, 2}, Case{12, 3}}) {
        const auto result = floatArray(std::span(bytes).first(c.byteCount));
        ASSERT_EQ(result.size(), c.expected) << c.byteCount;
        EXPECT_TRUE(std::equal(result.begin(), result.end(), values.begin())) << c.byteCount;
    }
}

TEST(OutputDataToImage, MapsValuesTruncatedAndClamped) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    struct Case {
        float value;
        uint8_t byte;
    };
    for (const auto& c : {Case{0.0f, 127}, Case{1.0f, 255}, Case{1.5f, 255}, Case{kInfinity, 255},
                          Case{-1.0f, 0}, Case{-3.0f, 0}, Case{-kInfinity, 0}, Case{std::nanf(""), 0},
                          Case{0.5f, 191}, Case{-0.99215686f, 0}, Case{0.99215686f, 254}})
        EXPECT_EQ(outputByteOf(c.value), c.byte) << c.value;
}

TEST(OutputDataToImage, BytesComeBackWholeOrOneLower) {
    int oneLower = 0;
    for (int byte = 0; byte < 256; ++byte) {
        const auto rgb = static_cast<uint8_t>(byte);
        const auto values = inputValues(test_images::solid(2, 2, {rgb, rgb, rgb}));
        ASSERT_EQ(values.size(), kValues);
        const int back = outputByteOf(values[0]);
        ASSERT_TRUE(back == byte || back == byte - 1) << byte << " came back as " << back;
        oneLower += back == byte - 1;
    }
    EXPECT_EQ(oneLower, 95);
}

TEST(OutputDataToImage, NeedsEveryValueAndIgnoresExtraOnes) {
    const auto image = [](size_t count) {
        return outputDataToImage(test_images::bytesOf(std::vector<float>(count, 0.0f)), kSide, kSide, 10, 10);
    };
    EXPECT_FALSE(image(kValues - 1));
    EXPECT_TRUE(image(kValues));
    EXPECT_TRUE(image(kValues + 1));
    EXPECT_FALSE(outputDataToImage(std::vector<uint8_t>(kValues * 4 - 1, 0), kSide, kSide, 10, 10));
}

TEST(OutputDataToImage, KeepsThePictureAtThePhotoSize) {
    std::vector<float> values(kValues, -1.0f);
    for (size_t pixel = 0; pixel < kSide * kSide; ++pixel)
        values[pixel * 3] = (pixel % kSide < kSide / 2) ? 1.0f : -1.0f; // left half red
    const auto image = outputDataToImage(test_images::bytesOf(values), kSide, kSide, 1000.7, 500.2);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size().width, 1000);
    EXPECT_EQ(image->size().height, 500);
    EXPECT_EQ(image->scale(), 1.0);
    EXPECT_EQ(image->imageOrientation(), UIImageOrientation::Up);
    EXPECT_EQ(test_images::rgbAt(*image->CGImage(), 100, 250), (Rgb{255, 0, 0}));
    EXPECT_EQ(test_images::rgbAt(*image->CGImage(), 900, 250), (Rgb{0, 0, 0}));
}

TEST(ResizedCGImage, TruncatesTheSize) {
    struct Case {
        double width, height;
        size_t pixelWidth, pixelHeight;
    };
    const auto source = test_images::solid(16, 16, {10, 200, 30});
    for (const auto& c : {Case{1000.7, 500.2, 1000, 500}, Case{1.0, 1.9, 1, 1}, Case{16, 16, 16, 16}}) {
        const auto resized = resizedCGImage(source, c.width, c.height);
        ASSERT_TRUE(resized) << c.width << " x " << c.height;
        EXPECT_EQ(CGImageGetWidth(resized), c.pixelWidth);
        EXPECT_EQ(CGImageGetHeight(resized), c.pixelHeight);
        EXPECT_EQ(CGImageGetAlphaInfo(resized), kCGImageAlphaNoneSkipFirst);
        EXPECT_EQ(test_images::rgbAt(*resized, c.pixelWidth / 2, c.pixelHeight / 2), (Rgb{10, 200, 30}));
    }
}

TEST(ResizedCGImage, RefusesSizesWithoutPixels) {
    const auto source = test_images::solid(4, 4, {1, 2, 3});
    for (const auto& [width, height] : std::initializer_list<std::pair<double, double>>{
             {0.9, 10}, {10, 0}, {-5, 10}, {std::nan(""), 10}, {1e12, 1e12}})
        EXPECT_FALSE(resizedCGImage(source, width, height)) << width << " x " << height;
    EXPECT_FALSE(resizedCGImage(nullptr, 10, 10));
}

} // namespace
