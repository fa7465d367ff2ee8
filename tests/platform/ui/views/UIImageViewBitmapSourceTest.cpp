// An image view draws an image that makes its bitmaps on demand from a bitmap no larger than it
// shows, and never asks for the whole.
#include "platform/graphics/CGContext.h"
#include "platform/ui/views/UIImageView.h"
#include "tests/platform/ui/support/ViewsTestSupport.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace viewtest;

CGImageRef filled(size_t width, size_t height, uint8_t red) {
    const CGContextRef context = CGBitmapContextCreate(
        nullptr, width, height, 8, 0, CGColorSpaceCreateDeviceRGB(), kCGImageAlphaNoneSkipFirst);
    context->setFillColor(red / 255.0, 0, 0, 1);
    context->fillRect(CGRectMake(0, 0, double(width), double(height)));
    return context->makeImage();
}

// A 4000 x 2000 picture whose small bitmap is red and whose whole one would be blue.
class RecordingSource : public UIImageBitmapSource {
public:
    CGImageRef wholeBitmap() const override {
        ++wholeRequests;
        return filled(4000, 2000, 0);
    }
    std::shared_ptr<const UIImage> imageCoveringPixels(CGSize pixels) const override {
        requests.push_back(pixels);
        return small;
    }

    const std::shared_ptr<UIImage> small = UIImage::imageWithCGImage(filled(400, 200, 255));
    mutable std::vector<CGSize> requests;
    mutable int wholeRequests = 0;
};

} // namespace

TEST(UIImageViewBitmapSource, DrawsFromABitmapOfTheSizeItShows) {
    auto source = std::make_shared<RecordingSource>();
    auto image = UIImage::imageWithBitmapSource(source, 4000, 2000);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), CGSizeMake(4000, 2000));

    auto view = UIImageView::make(CGRectMake(0, 0, 100, 100));
    view->setContentMode(UIViewContentMode::ScaleAspectFill);
    view->setImage(image);
    Canvas canvas(100, 100, 2);
    canvas.render(*view);

    // Aspect fill: 200 x 100 points of the picture, 400 x 200 pixels at scale 2.
    ASSERT_EQ(source->requests.size(), 1u);
    EXPECT_NEAR(source->requests[0].width, 400, 1e-9);
    EXPECT_NEAR(source->requests[0].height, 200, 1e-9);
    EXPECT_EQ(source->wholeRequests, 0);
    const Rgba centre = canvas.pixel(100, 100);
    EXPECT_EQ(centre.r, 255);
    EXPECT_EQ(centre.b, 0);
}

// The displayed pixel size, which the views and the crop step go by, is the source's size turned
// by the orientation, known without the whole bitmap.
TEST(UIImageViewBitmapSource, PixelSizeComesWithoutTheWholeBitmap) {
    auto source = std::make_shared<RecordingSource>();
    auto turned = UIImage::imageWithBitmapSource(source, 4000, 2000, UIImageOrientation::Right);
    ASSERT_TRUE(turned);
    EXPECT_EQ(turned->pixelSize(), CGSizeMake(2000, 4000));
    EXPECT_EQ(source->wholeRequests, 0);
    const auto scaled = UIImage::imageWithCGImage(filled(40, 20, 255), 2.0, UIImageOrientation::LeftMirrored);
    EXPECT_EQ(scaled->pixelSize(), CGSizeMake(20, 40)) << "pixels, not points";
}
