// The collage and shape roads through the real screens: home, the photo picker, the editor,
// the preview.

#include "ComposeTestSupport.h"
#include "app/Globals.h"
#include "common/CollectionViewCell.h"
#include "compose/CollageScreen.h"
#include "compose/ShapeScreen.h"
#include "picker/SelectImageScreen.h"
#include "platform/picker/PhotoCropView.h"
#include "platform/picker/PhotoLibraryGridView.h"
#include "platform/picker/PhotoLibraryPickerView.h"
#include "platform/picker/UIImagePickerController.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UISlider.h"
#include "works/PreviewScreen.h"

namespace {

class ComposeRoadTest : public ComposeTest {
protected:
    // Photos in the library of the temporary home, newest first in the picker.
    void addPhotos(int count) {
        for (int i = 0; i < count; ++i)
            addLibraryPhoto("Landscape_" + std::to_string(i % 8 + 1) + ".jpg",
                            "IMG_" + std::to_string(i) + ".jpg", i + 1);
    }
    // Home's card, then the photos chosen in the picker in this order, then done.
    void pickFromHome(const std::string& homeAction, const std::vector<int>& items) {
        waitForHome();
        tapAction(homeAction);
        settle();
        ASSERT_TRUE(std::dynamic_pointer_cast<SelectImageScreen>(app->topViewController()));
        auto grid = std::dynamic_pointer_cast<UICollectionView>(app->outlet("collectionviewSelectImage"));
        for (int item : items)
            tapItem(grid, item);
        tapAction("btnDone:");
        settle();
    }
    std::shared_ptr<UICollectionView> collectionOutlet(const std::string& name) const {
        return std::dynamic_pointer_cast<UICollectionView>(app->outlet(name));
    }
};

} // namespace

TEST_F(ComposeRoadTest, CollageFromHomeToThePreview) {
    addPhotos(4);
    pickFromHome("btnCollage:", {2, 0, 3});
    auto collage = std::dynamic_pointer_cast<CollageScreen>(app->topViewController());
    ASSERT_TRUE(collage);
    EXPECT_EQ(selectedTool, 1);
    ASSERT_EQ(collage->arrOfSelectedImages.size(), 3u);
    ASSERT_EQ(collage->viewCollage.lock()->subviews().size(), 3u);

    tapItem(collectionOutlet("collectionviewFrame"), 3); // the first split as rows
    EXPECT_EQ(collage->selectedIndex, 3);
    const auto rows = collage->viewCollage.lock()->subviews();
    EXPECT_GT(rows[1]->frame().origin.y, rows[0]->frame().origin.y);
    tapAction("btnAdjust:");
    app->moveSlider(std::dynamic_pointer_cast<UISlider>(app->outlet("sliderLayout")), 8);
    EXPECT_EQ(collage->spacing, 8);
    const auto before = collage->arrOfSelectedImages;
    tapAction("bntShuffle:");
    EXPECT_TRUE(std::is_permutation(before.begin(), before.end(), collage->arrOfSelectedImages.begin()));

    // A background from the library: the photo as framed in the picker's square.
    tapAction("btnBG:");
    tapItem(collectionOutlet("collectionviewBG"), 0);
    auto library = std::dynamic_pointer_cast<UIImagePickerController>(app->topViewController());
    ASSERT_TRUE(library);
    app->tap(library->libraryView()->gridView()->collectionView()->cellForItemAtIndexPath(NSIndexPath(1, 0)));
    auto crop = library->libraryView()->cropView();
    ASSERT_TRUE(crop);
    app->tap(crop->chooseButton());
    settle();
    EXPECT_EQ(app->topViewController(), collage);
    auto background = collage->ivBG.lock()->image();
    ASSERT_TRUE(background && background->CGImage());
    EXPECT_EQ(background->size().width, background->size().height) << "the square the picker framed";
    keepScreenshot("collage-road");

    tapAction("btnSave:");
    app->advance(0.3);
    settle();
    expectPreviewedAndSaved(collage->previeImage);
    keepScreenshot("collage-preview");
    keepWork("collage-saved");
}

TEST_F(ComposeRoadTest, ShapeFromHomeToThePreview) {
    addPhotos(5);
    pickFromHome("btnShape:", {0, 1, 2, 3, 4});
    auto shape = std::dynamic_pointer_cast<ShapeScreen>(app->topViewController());
    ASSERT_TRUE(shape);
    EXPECT_EQ(selectedTool, 2);
    ASSERT_EQ(shape->arrOfSelectedImages.size(), 5u);
    for (const auto& image : shape->arrOfSelectedImages)
        EXPECT_LE(std::max(image->size().width, image->size().height), 75);
    tapItem(collectionOutlet("collectionviewSelectShape"), 4);
    keepScreenshot("shape-road");

    tapAction("btnDone:");
    settle();
    expectPreviewedAndSaved(shape->previeImage);
    keepScreenshot("shape-preview");
    keepWork("shape-saved");
}
