#include "platform/dispatch/MainLoop.h"
#include "platform/foundation/AppContainer.h"
#include "platform/graphics/ImageCodec.h"
#include "platform/photos/AssetImageLoader.h"
#include "platform/photos/PHAsset.h"
#include "platform/photos/PHFetchResult.h"
#include "platform/picker/PhotoCropView.h"
#include "platform/picker/PhotoLibraryGridView.h"
#include "platform/picker/PhotoLibraryPickerView.h"
#include "platform/picker/PhotoThumbnailCell.h"
#include "platform/picker/UIImagePickerController.h"
#include "platform/ui/collection/UICollectionView.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/views/UIImageView.h"
#include "tests/platform/foundation/TempFolder.h"
#include "tests/platform/picker/RecordingPickerDelegate.h"
#include "tests/support/PixelMeasures.h"
#include "tests/support/TestData.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

// A library of the test's own, no photo permission asked for, and the picker over a bare screen.
class LibraryPickerTest : public ::testing::Test {
protected:
    void SetUp() override {
        UIView::setAnimationsEnabled(false);
        fs::create_directories(temp_.path("Pictures"));
        AppContainer::makeCurrent(container_);
        window_ = UIView::make(CGRectMake(0, 0, 390, 844));
        presenter_ = std::make_shared<UIViewController>();
        presenter_->installAsRootOf(window_);
    }
    void TearDown() override {
        AssetImageLoader::waitForThumbnailWrites();
        DispatchMainLoop::discardPendingForTesting();
        UIView::setAnimationsEnabled(true);
    }

    // A copy of a test photo, taken `minutesAgo` minutes ago as far as the library can tell.
    std::string addPhoto(const std::string& fixture, const std::string& name, int minutesAgo) {
        const std::string path = temp_.path("Pictures/" + name);
        fs::copy_file(test_data::path("exif-orientation/" + fixture), path);
        fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::minutes(minutesAgo));
        return path;
    }

    std::shared_ptr<UIImagePickerController> presentLibrary(bool allowsEditing) {
        auto picker = std::make_shared<UIImagePickerController>();
        picker->setDelegate(delegate_);
        picker->setSourceType(UIImagePickerControllerSourceType::PhotoLibrary);
        picker->setAllowsEditing(allowsEditing);
        presenter_->presentViewController(picker, true);
        settle();
        return picker;
    }
    void pickItem(const std::shared_ptr<UIImagePickerController>& picker, int item) {
        auto grid = picker->libraryView()->gridView()->collectionView();
        grid->delegate()->didSelectItemAtIndexPath(grid, NSIndexPath(item, 0));
        settle();
    }
    void tap(const std::shared_ptr<UIControl>& control) {
        ASSERT_TRUE(control && !control->isHidden());
        control->sendActionsForControlEvents(UIControlEventTouchUpInside);
        settle();
    }
    void settle() { ASSERT_TRUE(DispatchMainLoop::runUntilIdle()); }

    TempFolder temp_;
    std::shared_ptr<AppContainer> container_ = std::make_shared<AppContainer>(AppContainer::Folders{
        .config = temp_.path("config"), .pictures = temp_.path("Pictures"), .cache = temp_.path("cache")});
    std::shared_ptr<RecordingPickerDelegate> delegate_ = std::make_shared<RecordingPickerDelegate>();
    std::shared_ptr<UIView> window_;
    std::shared_ptr<UIViewController> presenter_;
};

// No permission was asked for: the library shows all the same.
TEST_F(LibraryPickerTest, GridShowsTheLibraryNewestFirstWithItsThumbnails) {
    EXPECT_TRUE(
        UIImagePickerController::isSourceTypeAvailable(UIImagePickerControllerSourceType::PhotoLibrary));
    const std::string older = addPhoto("Landscape_1.jpg", "a.jpg", 60);
    const std::string newer = addPhoto("Portrait_6.jpg", "b.jpg", 5);
    temp_.write("Pictures/c.jpg", "not a picture");
    auto picker = presentLibrary(false);
    EXPECT_EQ(picker->captureView(), nullptr);
    auto grid = picker->libraryView()->gridView();
    ASSERT_EQ(grid->assets()->count(), 3u);
    EXPECT_EQ(grid->assets()->objectAtIndex(0)->filePath(), temp_.path("Pictures/c.jpg"));
    EXPECT_EQ(grid->assets()->objectAtIndex(1)->filePath(), newer);
    EXPECT_EQ(grid->assets()->objectAtIndex(2)->filePath(), older);

    auto thumbnail = [&](int item) {
        auto cell = std::dynamic_pointer_cast<PhotoThumbnailCell>(
            grid->collectionView()->cellForItemAtIndexPath(NSIndexPath(item, 0)));
        return cell ? cell->imageView()->image() : nullptr;
    };
    EXPECT_EQ(thumbnail(0), nullptr) << "nothing to show for a file that is not a picture";
    ASSERT_TRUE(thumbnail(1));
    EXPECT_EQ(thumbnail(1)->size(), CGSizeMake(200, 300)) << "upright";
    ASSERT_TRUE(thumbnail(2));
    EXPECT_EQ(thumbnail(2)->size(), CGSizeMake(300, 200));
}

TEST_F(LibraryPickerTest, WithoutEditingATapHandsOnThePhotoAsItIs) {
    const std::string path = addPhoto("Landscape_6.jpg", "a.jpg", 1);
    auto picker = presentLibrary(false);
    pickItem(picker, 0);
    ASSERT_EQ(delegate_->infos.size(), 1u);
    auto original = delegate_->image(0, UIImagePickerControllerOriginalImage);
    ASSERT_TRUE(original);
    EXPECT_EQ(original->size(), CGSizeMake(1800, 1200));
    EXPECT_EQ(original->imageOrientation(), UIImageOrientation::Right) << "kept as stored";
    EXPECT_EQ(delegate_->infos[0].count(UIImagePickerControllerEditedImage), 0u);
    EXPECT_EQ(presenter_->presentedViewController(), nullptr);
}

// The photo is stored turned; the edited square is cut from it as displayed, at its own pixels.
TEST_F(LibraryPickerTest, ChooseHandsOnTheFramedSquareUpright) {
    addPhoto("Landscape_6.jpg", "a.jpg", 1);
    auto picker = presentLibrary(true);
    pickItem(picker, 0);
    EXPECT_TRUE(delegate_->infos.empty());
    auto crop = picker->libraryView()->cropView();
    ASSERT_TRUE(crop);
    EXPECT_EQ(crop->geometry().cropRect(), CGRectMake(300, 0, 1200, 1200)) << "filled and centred";

    tap(crop->chooseButton());
    ASSERT_EQ(delegate_->infos.size(), 1u);
    auto original = delegate_->image(0, UIImagePickerControllerOriginalImage);
    auto edited = delegate_->image(0, UIImagePickerControllerEditedImage);
    ASSERT_TRUE(original && edited && edited->CGImage());
    EXPECT_EQ(original->size(), CGSizeMake(1800, 1200));
    EXPECT_EQ(edited->size(), CGSizeMake(1200, 1200));
    EXPECT_EQ(edited->imageOrientation(), UIImageOrientation::Up);
    // The same photo stored upright, cut at the same place.
    const auto upright = ImageCodec::decodeFile(test_data::path("exif-orientation/Landscape_1.jpg"));
    ASSERT_TRUE(upright);
    const auto expected = test_pixels::blockMeans(*upright->image, 8, CGRectMake(300, 0, 1200, 1200));
    EXPECT_LT(test_pixels::meanAbsoluteDifference(test_pixels::blockMeans(*edited->CGImage(), 8), expected),
              2);
    const auto elsewhere = test_pixels::blockMeans(*upright->image, 8, CGRectMake(0, 0, 1200, 1200));
    EXPECT_GT(test_pixels::meanAbsoluteDifference(test_pixels::blockMeans(*edited->CGImage(), 8), elsewhere),
              10);
}

TEST_F(LibraryPickerTest, CancelOfTheCropGoesBackAndCancelOfTheGridEnds) {
    addPhoto("Landscape_1.jpg", "a.jpg", 1);
    auto picker = presentLibrary(true);
    pickItem(picker, 0);
    ASSERT_TRUE(picker->libraryView()->cropView());
    tap(picker->libraryView()->cropView()->cancelButton());
    EXPECT_EQ(picker->libraryView()->cropView(), nullptr);
    EXPECT_TRUE(delegate_->infos.empty());
    EXPECT_EQ(delegate_->cancels, 0);
    EXPECT_EQ(presenter_->presentedViewController(), picker);

    tap(picker->libraryView()->gridView()->cancelButton());
    EXPECT_EQ(delegate_->cancels, 1);
    EXPECT_TRUE(delegate_->infos.empty());
    EXPECT_EQ(presenter_->presentedViewController(), nullptr);
}

// A file that is not a picture, or one removed since the grid was listed, can't be picked.
TEST_F(LibraryPickerTest, PhotosThatCanNotBeReadAreNotPicked) {
    temp_.write("Pictures/text.jpg", "not a picture");
    for (bool allowsEditing : {false, true}) {
        SCOPED_TRACE(allowsEditing);
        const std::string removed = addPhoto("Landscape_1.jpg", "gone.jpg", 60);
        auto picker = presentLibrary(allowsEditing);
        ASSERT_EQ(picker->libraryView()->gridView()->assets()->count(), 2u);
        fs::remove(removed);
        pickItem(picker, 0);
        pickItem(picker, 1);
        EXPECT_TRUE(delegate_->infos.empty());
        EXPECT_EQ(picker->libraryView()->cropView(), nullptr);
        EXPECT_EQ(presenter_->presentedViewController(), picker);
        tap(picker->libraryView()->gridView()->cancelButton());
    }
}
