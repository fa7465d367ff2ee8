#include "platform/graphics/ImageCodec.h"
#include "platform/graphics/UIGraphics.h"
#include "tests/support/Bitmaps.h"
#include "tests/support/TestData.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

struct Photo {
    int exif; // 0: no tag
    UIImageOrientation orientation;
};

constexpr Photo kPhotoTable[] = {
    {0, UIImageOrientation::Up},           {1, UIImageOrientation::Up},
    {2, UIImageOrientation::UpMirrored},   {3, UIImageOrientation::Down},
    {4, UIImageOrientation::DownMirrored}, {5, UIImageOrientation::LeftMirrored},
    {6, UIImageOrientation::Right},        {7, UIImageOrientation::RightMirrored},
    {8, UIImageOrientation::Left},
};

std::shared_ptr<UIImage> load(const std::string& shape, int exif) {
    return test_data::orientationPhoto(shape + "_" + std::to_string(exif));
}

// The image as shown, one point per 20 of the photo's.
CGImageRef thumbnail(const UIImage& image) {
    const CGSize size{image.size().width / 20, image.size().height / 20};
    UIGraphicsBeginImageContextWithOptions(size, true, 1);
    image.drawInRect(CGRectMake(0, 0, size.width, size.height));
    const auto drawn = UIGraphicsGetImageFromCurrentImageContext();
    UIGraphicsEndImageContext();
    return drawn->CGImage();
}

double meanDifference(const CGImage& a, const CGImage& b) {
    double total = 0;
    for (size_t y = 0; y < a.height(); ++y)
        for (size_t x = 0; x < a.width(); ++x)
            for (size_t c = 0; c < 3; ++c)
                total += std::abs(bitmaps::rgbAt(a, x, y)[c] - bitmaps::rgbAt(b, x, y)[c]);
    return total / double(a.width() * a.height() * 3);
}

TEST(ExifOrientation, PhotosReportTheirOrientationAndDisplayedSize) {
    for (const auto& [shape, displayed] :
         {std::pair{"Landscape", CGSizeMake(1800, 1200)}, std::pair{"Portrait", CGSizeMake(1200, 1800)}})
        for (const Photo& photo : kPhotoTable) {
            const auto image = load(shape, photo.exif);
            ASSERT_TRUE(image) << shape << photo.exif;
            EXPECT_EQ(image->imageOrientation(), photo.orientation) << shape << photo.exif;
            EXPECT_EQ(image->size(), displayed) << shape << photo.exif;
            const bool sideways = UIImageOrientationSwapsSides(photo.orientation);
            EXPECT_EQ(double(CGImageGetWidth(image->CGImage())),
                      sideways ? displayed.height : displayed.width);
        }
}

TEST(ExifOrientation, EveryPhotoDrawsUpright) {
    for (const char* shape : {"Landscape", "Portrait"}) {
        const CGImageRef upright = thumbnail(*load(shape, 1));
        // What a picture shown the wrong way round scores, for scale.
        const auto stored = load(shape, 3);
        const double wrong = meanDifference(
            *upright, *thumbnail(*UIImage::imageWithCGImage(stored->CGImage(), 1, UIImageOrientation::Up)));
        EXPECT_GT(wrong, 30) << shape;
        for (const Photo& photo : kPhotoTable)
            EXPECT_LT(meanDifference(*upright, *thumbnail(*load(shape, photo.exif))), 4)
                << shape << photo.exif;
    }
}

} // namespace
