#include "AppTestSupport.h"
#include "app/HomeScreen.h"
#include "platform/graphics/ImageCodec.h"
#include "platform/picker/PhotoCropView.h"
#include "platform/picker/PhotoLibraryGridView.h"
#include "platform/picker/PhotoLibraryPickerView.h"
#include "platform/picker/UIImagePickerController.h"
#include "platform/ui/collection/UICollectionView.h"
#include "platform/ui/controls/UIButton.h"
#include "tests/platform/picker/RecordingPickerDelegate.h"
#include "tests/support/TestData.h"

#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// What the screen shows inside rect (points), as a picture of its own.
CGImageRef screenArea(TestApp& app, const CGRect& rect) {
    app.screen().render();
    const double scale = app.screen().scale();
    const auto left = size_t(rect.origin.x * scale), top = size_t(rect.origin.y * scale);
    const auto width = size_t(rect.size.width * scale), height = size_t(rect.size.height * scale);
    auto pixels = std::make_shared<std::vector<uint8_t>>(width * height * 4);
    for (size_t y = 0; y < height; ++y)
        std::memcpy(pixels->data() + y * width * 4,
                    app.screen().pixels() + (top + y) * size_t(app.screen().stride()) + left * 4, width * 4);
    return std::make_shared<const CGImage>(CGImage::Format{width, height, width * 4, CGPixelLayout::BGRA},
                                           std::move(pixels), true);
}

// The middle of a square picture, leaving out the frame's outline at its edges.
CGRect inner(size_t side) {
    const double margin = double(side) * 0.04;
    return CGRectMake(margin, margin, double(side) - 2 * margin, double(side) - 2 * margin);
}

} // namespace

// The library picker over the home screen, as an editor opens it: the user zooms with the wheel,
// drags and pinches, then chooses. The edited image is what the frame showed.
TEST_F(AppTest, LibraryPickerCropsTheSquareTheFrameShows) {
    fs::copy_file(test_data::path("exif-orientation/Landscape_6.jpg"),
                  app->homePath() + "/Pictures/photo.jpg");
    waitForHome();
    auto home = std::dynamic_pointer_cast<HomeScreen>(app->topViewController());
    ASSERT_TRUE(home);
    auto delegate = std::make_shared<RecordingPickerDelegate>();
    auto picker = std::make_shared<UIImagePickerController>();
    picker->setDelegate(delegate);
    picker->setAllowsEditing(true);
    picker->setSourceType(UIImagePickerControllerSourceType::PhotoLibrary);
    home->presentViewController(picker, true);
    settle();
    app->tap(picker->libraryView()->gridView()->collectionView()->cellForItemAtIndexPath(NSIndexPath(0, 0)));
    auto crop = picker->libraryView()->cropView();
    ASSERT_TRUE(crop);
    const CGRect square = crop->geometry().square();
    const CGRect filled = crop->geometry().cropRect();

    app->wheel(CGPointMake(100, 330), 4);
    app->advance(0.5);
    app->drag(CGPointMake(195, 422), CGPointMake(280, 360));
    app->pinch(crop, 1.25);
    const CGRect framed = crop->geometry().cropRect();
    EXPECT_LT(framed.size.width, filled.size.width / 1.8) << "zoomed in";
    EXPECT_NE(framed.origin.x + framed.size.width / 2, 900) << "moved off the centre";
    const CGImageRef shown = screenArea(*app, square);

    app->tap(crop->chooseButton());
    settle();
    auto edited = delegate->image(0, UIImagePickerControllerEditedImage);
    ASSERT_TRUE(edited && edited->CGImage());
    EXPECT_EQ(edited->size(), framed.size);
    EXPECT_EQ(home->presentedViewController(), nullptr);

    const auto editedMeans = blockMeans(*edited->CGImage(), 6, inner(edited->CGImage()->width()));
    EXPECT_LT(meanAbsoluteDifference(editedMeans, blockMeans(*shown, 6, inner(shown->width()))), 4);
    // And it is that part of the photo: the same photo stored upright, cut where the frame was.
    const auto upright = ImageCodec::decodeFile(test_data::path("exif-orientation/Landscape_1.jpg"));
    ASSERT_TRUE(upright);
    const CGRect cut = inner(size_t(framed.size.width));
    const auto expected =
        blockMeans(*upright->image, 6,
                   CGRectMake(framed.origin.x + cut.origin.x, framed.origin.y + cut.origin.y, cut.size.width,
                              cut.size.height));
    EXPECT_LT(meanAbsoluteDifference(editedMeans, expected), 2);
}
