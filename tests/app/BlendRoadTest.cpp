#include "AppTestSupport.h"
#include "app/Globals.h"
#include "app/HomeScreen.h"
#include "common/CollectionViewCell.h"
#include "compose/PhotoBlendScreen.h"
#include "platform/graphics/ImageCodec.h"
#include "platform/picker/PhotoCropView.h"
#include "platform/picker/PhotoLibraryGridView.h"
#include "platform/picker/PhotoLibraryPickerView.h"
#include "platform/picker/UIImagePickerController.h"
#include "platform/ui/controls/UISlider.h"
#include "tests/support/TestData.h"
#include "works/HistoryScreen.h"
#include "works/PreviewScreen.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// The blend tool and the gallery as a user goes through them, the photo library's prompt still
// to be answered and one portrait in the pictures folder, stored sideways (EXIF orientation 6).
class BlendRoad : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        launch(std::nullopt);
        fs::copy_file(test_data::path("exif-orientation/Portrait_6.jpg"),
                      app->homePath() + "/Pictures/IMG_1.jpg");
    }

    std::shared_ptr<HistoryScreen> openGallery() {
        tapAction("btnMyWork:");
        settle();
        return std::dynamic_pointer_cast<HistoryScreen>(app->topViewController());
    }
    std::shared_ptr<UIImagePickerController> picker() const {
        return std::dynamic_pointer_cast<UIImagePickerController>(app->topViewController());
    }
    std::shared_ptr<UIView> cellOf(const std::string& gridOutlet, int row) const {
        auto grid = std::dynamic_pointer_cast<UICollectionView>(app->outlet(gridOutlet));
        return grid ? grid->cellForItemAtIndexPath({row, 0}) : nullptr;
    }
};

} // namespace

// Home, Blend, a library photo for the second picture (the prompt, the picker a second later, its
// grid, the square crop), the slider, a swap, done, the preview; home, My Work: the new work
// opens on the preview and is deleted again.
TEST_F(BlendRoad, FromHomeThroughTheLibraryToTheGalleryAndBack) {
    waitForHome();
    auto gallery = openGallery();
    ASSERT_TRUE(gallery);
    EXPECT_FALSE(gallery->lblMsg.lock()->isHidden()) << "no works yet";
    tapAction("btnBack:");
    settle();

    tapAction("btnBlendImage:");
    settle();
    auto blend = std::dynamic_pointer_cast<PhotoBlendScreen>(app->topViewController());
    ASSERT_TRUE(blend);
    auto blendView = std::dynamic_pointer_cast<UIImageView>(app->outlet("ivBlend"));
    ASSERT_TRUE(blendView && blendView->image());
    const auto background = blend->selectedImage;

    app->tap(app->viewWithAccessibilityIdentifier("blend.changeSecond"));
    ASSERT_FALSE(app->outlet("viewChangeImage")->isHidden());
    app->tap(cellOf("collectionviewChangeImage", 0));
    ASSERT_TRUE(app->tapAlertAction("OK")) << "the photo library's prompt";
    EXPECT_TRUE(blend->viewChangeImage.lock()->isHidden());
    app->advance(0.9);
    EXPECT_FALSE(picker());
    app->advance(0.2);
    auto library = picker();
    ASSERT_TRUE(library) << "the picker a second after access was granted";
    auto photos = library->libraryView()->gridView()->collectionView();
    ASSERT_EQ(photos->numberOfItemsInSection(0), 1);
    app->tap(photos->cellForItemAtIndexPath({0, 0}));
    auto crop = library->libraryView()->cropView();
    ASSERT_TRUE(crop);
    EXPECT_TRUE(app->viewWithText("Move and Scale"));
    app->tap(app->viewWithText("Choose"));
    settle();

    EXPECT_EQ(app->topViewController(), blend) << "the picker has gone";
    const auto picked = blend->selectedBlendImage;
    ASSERT_TRUE(picked && picked->CGImage());
    EXPECT_EQ(picked->CGImage()->width(), 1024u);
    EXPECT_EQ(picked->CGImage()->height(), 1024u);
    EXPECT_EQ(blend->ivSecondImage.lock()->image(), picked);
    EXPECT_EQ(blend->selectedImage, background);
    // The middle square of the portrait, upright.
    const auto upright = ImageCodec::decodeFile(test_data::path("exif-orientation/Portrait_1.jpg"));
    ASSERT_TRUE(upright);
    EXPECT_LT(meanAbsoluteDifference(blockMeans(*picked->CGImage(), 6),
                                     blockMeans(*upright->image, 6, CGRectMake(0, 300, 1200, 1200))),
              3.0);

    auto slider = std::dynamic_pointer_cast<UISlider>(app->outlet("sliderOpacity"));
    const auto beforeSlide = blendView->image();
    app->moveSlider(slider, 0.3f);
    EXPECT_NEAR(slider->value(), 0.3f, 0.01f);
    EXPECT_NE(blendView->image(), beforeSlide);

    app->tap(app->viewWithAccessibilityIdentifier("blend.swap"));
    EXPECT_EQ(blend->selectedImage, picked);
    EXPECT_EQ(blend->selectedBlendImage, background);
    const auto shownBlend = blendView->image();

    tapAction("btnDone:");
    settle();
    auto preview = previewScreen();
    ASSERT_TRUE(preview);
    EXPECT_FALSE(isFromHistory);
    ASSERT_EQ(works().size(), 1u);
    const std::string work = works()[0];
    EXPECT_EQ(preview->previeImage, blend->previeImage);
    EXPECT_EQ(std::dynamic_pointer_cast<UIImageView>(app->outlet("ivImage"))->image(), blend->previeImage);
    const auto saved = ImageCodec::decodeFile(worksPath() + "/" + work);
    ASSERT_TRUE(saved);
    // Where both pictures lie (the photo's square, from the bottom-left corner), the blend is opaque.
    const CGImage& shownBitmap = *shownBlend->CGImage();
    const double toSaved = double(saved->image->width()) / double(shownBitmap.width());
    const double top = double(shownBitmap.height()) - 1024;
    EXPECT_LT(meanAbsoluteDifference(
                  blockMeans(*saved->image, 8, CGRectMake(0, top * toSaved, 1024 * toSaved, 1024 * toSaved)),
                  blockMeans(shownBitmap, 8, CGRectMake(0, top, 1024, 1024))),
              3.0)
        << "the work holds the blend on show";

    tapAction("btnHome:");
    settle();
    EXPECT_TRUE(std::dynamic_pointer_cast<HomeScreen>(app->topViewController()));
    EXPECT_EQ(navigation()->viewControllers().size(), 2u) << "the blend screen is gone";

    gallery = openGallery();
    ASSERT_TRUE(gallery);
    ASSERT_FALSE(gallery->arrOfPhotoUrls.empty());
    EXPECT_EQ(gallery->arrOfPhotoUrls[0].lastPathComponent(), work);
    EXPECT_TRUE(gallery->lblMsg.lock()->isHidden());
    app->tap(cellOf("collectionViewHistory", 0));
    settle();
    preview = previewScreen();
    ASSERT_TRUE(preview);
    EXPECT_TRUE(isFromHistory);
    const auto opened = preview->previeImage;
    ASSERT_TRUE(opened && opened->CGImage());
    EXPECT_TRUE(std::ranges::equal(opened->CGImage()->bytes(), saved->image->bytes())) << "the work itself";

    tapAction("btnBack:");
    settle();
    ASSERT_EQ(app->topViewController(), gallery);
    auto cell = std::dynamic_pointer_cast<CollectionViewCell>(cellOf("collectionViewHistory", 0));
    ASSERT_TRUE(cell);
    app->tap(cell->btnDelete.lock());
    settle();
    EXPECT_EQ(app->alertTitle(), "Are you sure?");
    ASSERT_TRUE(app->tapAlertAction("Yes"));
    settle();
    EXPECT_TRUE(gallery->arrOfPhotoUrls.empty());
    EXPECT_FALSE(gallery->lblMsg.lock()->isHidden());
    EXPECT_EQ(gallery->collectionViewHistory.lock()->numberOfItemsInSection(0), 0);
    EXPECT_TRUE(works().empty());
}
