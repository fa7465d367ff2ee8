#include "picker/SelectImageScreen.h"

#include "AppTestSupport.h"
#include "app/Globals.h"
#include "app/HomeScreen.h"
#include "cartoon/EditScreen.h"
#include "common/CollectionViewCell.h"
#include "compose/CollageScreen.h"
#include "compose/ShapeScreen.h"
#include "platform/graphics/ImageCodec.h"
#include "platform/photos/PHAsset.h"
#include "platform/system/PrivacyStore.h"
#include "platform/testing/ViewFinder.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/controls/UIBarButtonItem.h"
#include "tests/support/TestData.h"
#include "works/PreviewScreen.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

const char* const kNoAccessMessage =
    "You have not given permission for access Photos. \nGoto settings and give permission to access Photos.";

// Landscape_N and Portrait_N differ in EXIF orientation and shape, so every full-size picture
// tells which file it came from.
std::string fixture(int index) {
    return (index < 8 ? "Landscape_" : "Portrait_") + std::to_string(index % 8 + 1) + ".jpg";
}

bool isFullSizeOf(const std::shared_ptr<UIImage>& image, const std::string& path) {
    const auto decoded = ImageCodec::decodeFile(path);
    return image && image->CGImage() && decoded && image->imageOrientation() == decoded->orientation &&
           image->CGImage()->width() == decoded->image->width() &&
           image->CGImage()->height() == decoded->image->height();
}

} // namespace

// The application at home, with a library of the test's own in the temporary home.
class SelectImageTest : public AppTest {
protected:
    // A copy of fixture(index) in the library, as addLibraryPhoto.
    std::string addPhoto(int index, const std::string& name, int minutesAgo) {
        return addLibraryPhoto(fixture(index), name, minutesAgo);
    }
    // Photos named IMG_<i>.jpg, each a minute older than the one before.
    std::vector<std::string> addPhotos(int count) {
        std::vector<std::string> paths;
        for (int i = 0; i < count; ++i)
            paths.push_back(addPhoto(i, "IMG_" + std::to_string(i) + ".jpg", i + 1));
        return paths;
    }
    void addFile(const std::string& name, const std::string& bytes, int minutesAgo) {
        const std::string path = libraryPath() + "/" + name;
        std::ofstream(path, std::ios::binary) << bytes;
        backdate(path, minutesAgo);
    }

    // Home's action for the tool, as its button sends it.
    std::shared_ptr<SelectImageScreen> openPicker(void (HomeScreen::*action)(Id)) {
        waitForHome();
        auto home = std::dynamic_pointer_cast<HomeScreen>(app->topViewController());
        if (!home) return nullptr;
        ((*home).*action)(nullptr);
        settle();
        return picker();
    }
    std::shared_ptr<SelectImageScreen> picker() const {
        return std::dynamic_pointer_cast<SelectImageScreen>(app->topViewController());
    }
    std::shared_ptr<UICollectionView> grid() const {
        return std::dynamic_pointer_cast<UICollectionView>(app->outlet("collectionviewSelectImage"));
    }
    std::shared_ptr<CollectionViewCell> cell(int item) const {
        auto view = grid();
        if (!view) return nullptr;
        const NSIndexPath path(item, 0);
        view->scrollToItemAtIndexPath(path, UICollectionViewScrollPosition::CenteredVertically, false);
        app->runUntilIdle();
        return std::dynamic_pointer_cast<CollectionViewCell>(view->cellForItemAtIndexPath(path));
    }
    void tapItem(int item) {
        auto target = cell(item);
        ASSERT_TRUE(target) << "item " << item;
        app->tap(target);
    }
    bool isMarked(int item) const {
        auto target = cell(item);
        auto mark = target ? target->viewSelect.lock() : nullptr;
        return mark && !mark->isHidden();
    }
    std::shared_ptr<UIBarButtonItem> doneItem() const {
        return picker()->navigationItem()->rightBarButtonItem();
    }
    std::vector<std::string> listedPaths() const {
        std::vector<std::string> paths;
        for (size_t i = 0; i < picker()->arrOfImage->count(); ++i)
            paths.push_back(picker()->arrOfImage->objectAtIndex(i)->filePath());
        return paths;
    }
};

TEST_F(SelectImageTest, PhotoButtonListsTheLibraryNewestFirstInTwoColumns) {
    // Names sort the other way round from the dates.
    const std::string older = addPhoto(0, "a_older.jpg", 90);
    const std::string newest = addPhoto(1, "z_newest.jpg", 5);
    const std::string middle = addPhoto(8, "m_middle.jpg", 30);
    auto screen = openPicker(&HomeScreen::btnImageToEdit);
    ASSERT_TRUE(screen);
    EXPECT_EQ(selectedTool, 0);

    EXPECT_EQ(listedPaths(), (std::vector<std::string>{newest, middle, older}));
    ASSERT_EQ(grid()->numberOfItemsInSection(0), 3);
    EXPECT_TRUE(screen->lblMsg.lock()->isHidden());
    for (int item = 0; item < 3; ++item) {
        auto shown = cell(item);
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->frame().size, CGSizeMake(177, 177));
        EXPECT_FALSE(isMarked(item));
        auto thumbnail = shown->ivImage.lock()->image();
        ASSERT_TRUE(thumbnail && thumbnail->CGImage());
        EXPECT_NE(thumbnail, placeholderImage());
        // Fitted into 300 x 300, upright.
        EXPECT_EQ(std::max(thumbnail->size().width, thumbnail->size().height), 300);
    }
    EXPECT_GT(cell(1)->ivImage.lock()->image()->size().height,
              cell(0)->ivImage.lock()->image()->size().height)
        << "the portrait";

    auto done = doneItem();
    ASSERT_TRUE(done);
    EXPECT_FALSE(done->isEnabled());
    EXPECT_EQ(done->tintColor(), UIColor::clearColor());
    EXPECT_FALSE(done->image() && done->image()->CGImage());
}

TEST_F(SelectImageTest, TapInCartoonModeOpensTheEditorWithThePhotoAtFullSize) {
    const auto paths = addPhotos(3);
    ASSERT_TRUE(openPicker(&HomeScreen::btnImageToEdit));
    tapItem(1);
    settle();
    auto edit = editScreen();
    ASSERT_TRUE(edit);
    EXPECT_TRUE(isFullSizeOf(edit->selectedImage, paths[1]));
    EXPECT_EQ(edit->selectedImage, std::dynamic_pointer_cast<UIImageView>(app->outlet("ivImage"))->image());
    // The picker stays beneath; back there, the next tap replaces the photo.
    auto beneath = navigation()->viewControllers();
    ASSERT_GE(beneath.size(), 2u);
    auto screen = std::dynamic_pointer_cast<SelectImageScreen>(beneath[beneath.size() - 2]);
    ASSERT_TRUE(screen);
    tapAction("btnBack:");
    settle();
    ASSERT_EQ(picker(), screen);
    tapItem(2);
    settle();
    ASSERT_TRUE(editScreen());
    EXPECT_TRUE(isFullSizeOf(editScreen()->selectedImage, paths[2]));
    EXPECT_TRUE(isFullSizeOf(screen->selectedImage, paths[2]));
}

TEST_F(SelectImageTest, CollageHandsOnThePhotosInTapOrderWithoutTheUnchosen) {
    const auto paths = addPhotos(4);
    auto screen = openPicker(&HomeScreen::btnCollage);
    ASSERT_TRUE(screen);
    EXPECT_EQ(selectedTool, 1);
    auto done = doneItem();
    EXPECT_FALSE(done->isEnabled());
    EXPECT_NE(done->tintColor(), UIColor::clearColor()) << "shown, only disabled";

    const int A = 0, B = 1, C = 2, D = 3;
    for (int item : {A, B, C, B, D})
        tapItem(item);
    EXPECT_TRUE(isMarked(A) && isMarked(C) && isMarked(D));
    EXPECT_FALSE(isMarked(B));
    EXPECT_TRUE(done->isEnabled());

    // Twice: each done starts from an empty list.
    for (int round = 0; round < 2; ++round) {
        tapAction("btnDone:");
        settle();
        EXPECT_EQ(app->hudMode(), ProgressHUDMode::Hidden);
        auto collage = std::dynamic_pointer_cast<CollageScreen>(app->topViewController());
        ASSERT_TRUE(collage);
        EXPECT_EQ(collage->arrOfSelectedImages, screen->arrOfSelectedImages);
        ASSERT_EQ(screen->arrOfSelectedImages.size(), 3u);
        EXPECT_TRUE(isFullSizeOf(screen->arrOfSelectedImages[0], paths[A]));
        EXPECT_TRUE(isFullSizeOf(screen->arrOfSelectedImages[1], paths[C]));
        EXPECT_TRUE(isFullSizeOf(screen->arrOfSelectedImages[2], paths[D]));
        EXPECT_EQ(screen->arrOfSelectedAsset.size(), 3u) << "still chosen";
        tapAction("btnBack:");
        settle();
        EXPECT_EQ(app->topViewController(), screen);
    }
}

TEST_F(SelectImageTest, CollageTakesNineAtMostAndUnchoosingTheLastDisablesDone) {
    addPhotos(10);
    auto screen = openPicker(&HomeScreen::btnCollage);
    ASSERT_TRUE(screen);
    for (int item = 0; item < 9; ++item)
        tapItem(item);
    ASSERT_EQ(screen->arrOfSelectedAsset.size(), 9u);

    tapItem(9);
    EXPECT_EQ(app->hudMode(), ProgressHUDMode::Info);
    EXPECT_EQ(app->hudText(), "Can not select more than 9 images.");
    EXPECT_EQ(screen->arrOfSelectedAsset.size(), 9u);
    EXPECT_FALSE(isMarked(9));
    EXPECT_TRUE(doneItem()->isEnabled());
    settle(4);

    tapItem(4); // a chosen one can always go
    EXPECT_EQ(screen->arrOfSelectedAsset.size(), 8u);
    EXPECT_FALSE(isMarked(4));
    EXPECT_TRUE(doneItem()->isEnabled());
    for (int item : {0, 1, 2, 3, 5, 6, 7, 8})
        tapItem(item);
    EXPECT_TRUE(screen->arrOfSelectedAsset.empty());
    EXPECT_FALSE(doneItem()->isEnabled());
}

TEST_F(SelectImageTest, ShapeTakesAnyNumberAndHandsOnSmallImages) {
    addPhotos(11);
    auto screen = openPicker(&HomeScreen::btnShape);
    ASSERT_TRUE(screen);
    EXPECT_EQ(selectedTool, 2);
    for (int item = 0; item < 11; ++item)
        tapItem(item);
    EXPECT_EQ(screen->arrOfSelectedAsset.size(), 11u);
    EXPECT_EQ(app->hudMode(), ProgressHUDMode::Hidden);
    tapAction("btnDone:");
    settle();
    ASSERT_EQ(screen->arrOfSelectedImages.size(), 11u);
    auto shape = std::dynamic_pointer_cast<ShapeScreen>(app->topViewController());
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->arrOfSelectedImages, screen->arrOfSelectedImages);
    for (size_t i = 0; i < 11; ++i) {
        const CGSize size = screen->arrOfSelectedImages[i]->size();
        const bool portrait = i >= 8;
        EXPECT_EQ(size, portrait ? CGSizeMake(50, 75) : CGSizeMake(75, 50)) << i;
    }
}

TEST_F(SelectImageTest, RefusedAccessShowsTheAlertAndAnEmptyGrid) {
    struct Case {
        const char* name;
        bool decidedBefore; // refused earlier: no prompt this time
        const char* action;
        bool opensSettings;
    };
    for (const Case& c : {Case{"prompt, Cancel", false, "Cancel", false},
                          Case{"refused before, Setting", true, "Setting", true}}) {
        SCOPED_TRACE(c.name);
        launch(std::nullopt);
        addPhotos(2);
        if (c.decidedBefore) {
            ASSERT_TRUE(PrivacyStore::forCurrentUser().setStatus(PrivacyService::Photos,
                                                                 PrivacyAuthorizationStatus::Denied));
        }
        waitForHome();
        tapAction("btnImageToEdit:");
        if (!c.decidedBefore) {
            ASSERT_TRUE(app->tapAlertAction("Don\u2019t Allow"));
        }
        settle();
        EXPECT_EQ(app->alertTitle(), "Can not access Photos!");
        EXPECT_EQ(app->alertMessage(), kNoAccessMessage);
        ASSERT_TRUE(app->tapAlertAction(c.action));
        settle();
        EXPECT_EQ(app->viewWithAccessibilityIdentifier("Photos") != nullptr, c.opensSettings);
        auto screen = std::dynamic_pointer_cast<SelectImageScreen>(navigation()->viewControllers().back());
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->arrOfImage->count(), 0u);
    }
}

// Undecided (the prompt still up), not determined and limited: nothing happens.
TEST_F(SelectImageTest, UndecidedAccessLeavesTheGridEmptyWithoutAnyMessage) {
    launch(std::nullopt);
    addPhotos(2);
    waitForHome();
    tapAction("btnImageToEdit:");
    settle();
    auto screen = std::dynamic_pointer_cast<SelectImageScreen>(navigation()->viewControllers().back());
    ASSERT_TRUE(screen);
    for (auto status : {PHAuthorizationStatus::NotDetermined, PHAuthorizationStatus::Limited})
        screen->handlePhotoAuthorization(status);
    settle();
    EXPECT_EQ(screen->arrOfImage->count(), 0u);
    EXPECT_EQ(screen->collectionviewSelectImage.lock()->numberOfItemsInSection(0), 0);
    EXPECT_TRUE(screen->lblMsg.lock()->isHidden());
    EXPECT_FALSE(app->alertTitle()) << "only the system prompt";
}

TEST_F(SelectImageTest, EmptyOrMissingLibraryShowsTheMessage) {
    for (bool folderExists : {true, false}) {
        SCOPED_TRACE(folderExists ? "empty folder" : "no folder");
        launch();
        if (!folderExists) fs::remove_all(libraryPath());
        auto screen = openPicker(&HomeScreen::btnImageToEdit);
        ASSERT_TRUE(screen);
        EXPECT_EQ(grid()->numberOfItemsInSection(0), 0);
        auto message = screen->lblMsg.lock();
        EXPECT_TRUE(ViewFinder::isVisible(*message));
        EXPECT_FALSE(message->text().empty());
    }
}

// Files that are not pictures, cut short, or gone by the time they are tapped: placeholders in
// the grid, and no editor without a picture.
TEST_F(SelectImageTest, PhotosThatCanNotBeReadShowThePlaceholderAndOpenNothing) {
    const std::string good = addPhoto(0, "good.jpg", 1);
    addFile("text.jpg", "not a picture at all", 2);
    std::ifstream in(test_data::path("exif-orientation/" + fixture(1)), std::ios::binary);
    const std::string jpeg{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    addFile("cut.jpg", jpeg.substr(0, jpeg.size() / 2), 3);
    const std::string removed = addPhoto(2, "removed.jpg", 4);
    auto screen = openPicker(&HomeScreen::btnImageToEdit);
    ASSERT_TRUE(screen);
    ASSERT_EQ(grid()->numberOfItemsInSection(0), 4);
    EXPECT_NE(cell(0)->ivImage.lock()->image(), placeholderImage());
    EXPECT_EQ(cell(1)->ivImage.lock()->image(), placeholderImage());
    EXPECT_EQ(cell(2)->ivImage.lock()->image(), placeholderImage());
    EXPECT_NE(cell(3)->ivImage.lock()->image(), placeholderImage());

    fs::remove(removed);
    for (int item : {1, 2, 3}) {
        SCOPED_TRACE(item);
        tapItem(item);
        EXPECT_EQ(app->hudMode(), ProgressHUDMode::Info);
        EXPECT_EQ(app->hudText(), "Can not open this photo.");
        settle(4);
        EXPECT_EQ(app->topViewController(), screen);
        EXPECT_EQ(screen->selectedImage->CGImage(), nullptr);
    }
    tapItem(0);
    settle();
    ASSERT_TRUE(editScreen());
    EXPECT_TRUE(isFullSizeOf(editScreen()->selectedImage, good));
}

// A collage goes on without the photos that can't be opened, and needs two that can.
TEST_F(SelectImageTest, CollageLeavesOutPhotosThatCanNotBeOpened) {
    const std::string a = addPhoto(0, "a.jpg", 1);
    addFile("b.jpg", "not a picture at all", 2);
    const std::string c = addPhoto(2, "c.jpg", 3);
    const std::string d = addPhoto(3, "d.jpg", 4);
    auto screen = openPicker(&HomeScreen::btnCollage);
    ASSERT_TRUE(screen);
    const int A = 0, B = 1, C = 2, D = 3;

    for (int item : {A, B})
        tapItem(item);
    tapAction("btnDone:");
    EXPECT_EQ(app->hudMode(), ProgressHUDMode::Info);
    EXPECT_EQ(app->hudText(), "Can not open this photo.");
    ASSERT_EQ(screen->arrOfSelectedAsset.size(), 1u);
    EXPECT_EQ(screen->arrOfSelectedAsset[0]->filePath(), a);
    EXPECT_TRUE(isMarked(A));
    EXPECT_FALSE(isMarked(B));
    EXPECT_TRUE(doneItem()->isEnabled());
    settle(4);
    EXPECT_EQ(app->hudMode(), ProgressHUDMode::Hidden);

    fs::remove(d);
    for (int item : {B, C, D})
        tapItem(item);
    tapAction("btnDone:");
    EXPECT_EQ(app->hudMode(), ProgressHUDMode::Hidden) << "two pictures are enough to go on";
    ASSERT_EQ(screen->arrOfSelectedImages.size(), 2u);
    EXPECT_TRUE(isFullSizeOf(screen->arrOfSelectedImages[0], a));
    EXPECT_TRUE(isFullSizeOf(screen->arrOfSelectedImages[1], c));
    ASSERT_EQ(screen->arrOfSelectedAsset.size(), 2u);
    EXPECT_EQ(screen->arrOfSelectedAsset[1]->filePath(), c);
}

TEST_F(SelectImageTest, ShapeHandsOnThePlaceholderForAPhotoThatCanNotBeRead) {
    addPhoto(0, "a.jpg", 1);
    addFile("b.jpg", "not a picture at all", 2);
    auto screen = openPicker(&HomeScreen::btnShape);
    ASSERT_TRUE(screen);
    tapItem(0);
    tapItem(1);
    tapAction("btnDone:");
    ASSERT_EQ(screen->arrOfSelectedImages.size(), 2u);
    EXPECT_EQ(screen->arrOfSelectedImages[0]->size(), CGSizeMake(75, 50));
    EXPECT_EQ(screen->arrOfSelectedImages[1], placeholderImage());
}

TEST_F(SelectImageTest, LibraryPhotoBecomesACartoonThroughTheScreens) {
    addPhoto(5, "IMG_holiday.jpg", 10); // stored turned, shown upright
    waitForHome();
    tapAction("btnImageToEdit:");
    settle();
    ASSERT_TRUE(picker());
    tapItem(0);
    settle();
    auto edit = editScreen();
    ASSERT_TRUE(edit);
    const auto photo = edit->selectedImage;
    EXPECT_EQ(photo->size(), CGSizeMake(1800, 1200));

    tapAction("btnCartoon:");
    const auto cartoon = edit->selectedImage;
    ASSERT_NE(cartoon, photo);
    ASSERT_TRUE(cartoon->CGImage());
    EXPECT_EQ(cartoon->size(), photo->size());
    // The cartoon keeps the photo's layout: its coarse colours follow the upright photo's.
    const auto upright = test_data::orientationPhoto("Landscape_1.jpg");
    EXPECT_LT(meanAbsoluteDifference(blockMeans(*cartoon->CGImage(), 4), blockMeans(*upright->CGImage(), 4)),
              20);

    tapAction("btnDone:");
    settle();
    auto preview = previewScreen();
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->previeImage->size(), photo->size());
    EXPECT_EQ(works().size(), 1u);
}
