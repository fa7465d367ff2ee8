#include "compose/CollageScreen.h"

#include "ComposeTestSupport.h"
#include "app/Globals.h"
#include "common/CollectionViewCell.h"
#include "compose/ZoomRotatePanImageView.h"
#include "platform/picker/UIImagePickerController.h"
#include "platform/ui/controls/UISlider.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIViewSnapshot.h"
#include "works/PreviewScreen.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

class CollageScreenTest : public ComposeTest {
protected:
    std::shared_ptr<CollageScreen> openCollage(size_t count) {
        screen = open<CollageScreen>("Collage", photos(count));
        return screen;
    }

    std::shared_ptr<UIView> collage() const { return screen->viewCollage.lock(); }
    std::vector<std::shared_ptr<UIView>> cells() const { return collage()->subviews(); }
    std::shared_ptr<ZoomRotatePanImageView> photoView(size_t cell) const {
        return std::dynamic_pointer_cast<ZoomRotatePanImageView>(cells().at(cell)->subviews().at(0));
    }
    std::vector<std::shared_ptr<UIImage>> shownPhotos() const {
        std::vector<std::shared_ptr<UIImage>> shown;
        for (size_t i = 0; i < cells().size(); ++i)
            shown.push_back(photoView(i)->image());
        return shown;
    }
    std::shared_ptr<UICollectionView> chooser() const { return screen->collectionviewFrame.lock(); }
    std::shared_ptr<UISlider> slider(const std::string& outlet) const {
        return std::dynamic_pointer_cast<UISlider>(app->outlet(outlet));
    }
    std::string label(const std::string& outlet) const {
        return std::dynamic_pointer_cast<UILabel>(app->outlet(outlet))->text();
    }
    std::vector<bool> panelsHidden() const {
        return {screen->viewFrame.lock()->isHidden(), screen->viewAdjust.lock()->isHidden(),
                screen->viewBG.lock()->isHidden()};
    }
    UIColor markOf(int row) const {
        chooser()->scrollToItemAtIndexPath(NSIndexPath::indexPathForItem(row, 0),
                                           UICollectionViewScrollPosition::CenteredHorizontally, false);
        app->runUntilIdle();
        auto cell = std::dynamic_pointer_cast<CollectionViewCell>(
            chooser()->cellForItemAtIndexPath(NSIndexPath::indexPathForItem(row, 0)));
        return cell ? cell->viewSelect.lock()->backgroundColor() : UIColor::clearColor();
    }

    std::shared_ptr<CollageScreen> screen;
};

// The cells a layout of the collage view's size must have.
std::vector<CGRect> expectedCells(const CollageScreen& screen, CollageAxis axis) {
    return collageCellFrames(screen.arrOfCombination, screen.viewCollage.lock()->frame().size, screen.spacing,
                             axis);
}

void expectIdentityPlacement(const ZoomRotatePanImageView& view) {
    EXPECT_TRUE(CGAffineTransformIsIdentity(view.transform()));
    const CGRect cell = view.superview()->frame();
    EXPECT_TRUE(rectsNear(view.frame(), CGRectMake(0, 0, cell.size.width, cell.size.height)));
}

} // namespace

TEST_F(CollageScreenTest, FirstLayoutFillsColumnsWithFramedPhotosInOrder) {
    waitForHome();
    auto made = std::dynamic_pointer_cast<CollageScreen>(
        navigation()->topViewController()->storyboard()->instantiateViewControllerWithIdentifier("Collage"));
    ASSERT_TRUE(made);
    made->arrOfSelectedImages = photos(9);
    navigation()->pushViewController(made, false);
    screen = made;
    // Until the lists arrive on the main queue the chooser has nothing to offer.
    EXPECT_EQ(screen->numberOfItemsInSection(chooser(), 0), 0);
    EXPECT_TRUE(cells().empty());
    settle();

    EXPECT_EQ(screen->numberOfItemsInSection(chooser(), 0), 42);
    EXPECT_EQ(screen->arrOfCombination, (CollageSplit{1, 3, 5}));
    EXPECT_EQ(panelsHidden(), (std::vector<bool>{false, true, true}));
    EXPECT_EQ(label("lblSpace"), "2");
    EXPECT_EQ(label("lblCornerRadius"), "4");
    const auto frames = expectedCells(*screen, CollageAxis::Columns);
    ASSERT_EQ(cells().size(), 9u);
    for (size_t i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        const auto cell = cells()[i];
        EXPECT_TRUE(rectsNear(cell->frame(), frames[i]));
        EXPECT_TRUE(cell->clipsToBounds());
        EXPECT_EQ(cell->layer().cornerRadius(), 4);
        EXPECT_EQ(cell->backgroundColor(), UIColor::blackColor());
        ASSERT_EQ(cell->subviews().size(), 1u);
        auto view = photoView(i);
        ASSERT_TRUE(view);
        EXPECT_EQ(view->image(), screen->arrOfSelectedImages[i]);
        EXPECT_EQ(view->contentMode(), UIViewContentMode::ScaleAspectFill);
        EXPECT_FALSE(view->clipsToBounds());
        EXPECT_TRUE(view->isUserInteractionEnabled());
        expectIdentityPlacement(*view);
    }
}

TEST_F(CollageScreenTest, PanelButtonsLeaveExactlyOnePanelVisible) {
    openCollage(4);
    ASSERT_TRUE(screen);
    keepScreenshot("collage-layout");
    tapAction("btnAdjust:");
    EXPECT_EQ(panelsHidden(), (std::vector<bool>{true, false, true}));
    tapAction("btnAdjust:");
    EXPECT_EQ(panelsHidden(), (std::vector<bool>{true, false, true})) << "nothing toggles";
    keepScreenshot("collage-adjust");
    tapAction("btnBG:");
    EXPECT_EQ(panelsHidden(), (std::vector<bool>{true, true, false}));
    keepScreenshot("collage-background");
    tapAction("btnFrame:");
    EXPECT_EQ(panelsHidden(), (std::vector<bool>{false, true, true}));
}

TEST_F(CollageScreenTest, FewPhotosGiveFewOrNoLayouts) {
    struct Case {
        size_t photos;
        int chooserItems;
        size_t cells;
    };
    for (const Case& c : {Case{0, 0, 0}, Case{1, 0, 0}, Case{2, 2, 2}, Case{3, 6, 3}}) {
        SCOPED_TRACE(c.photos);
        launch();
        openCollage(c.photos);
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->numberOfItemsInSection(chooser(), 0), c.chooserItems);
        EXPECT_EQ(cells().size(), c.cells);
        // The other controls work on an empty collage too.
        tapAction("bntShuffle:");
        tapAction("btnAdjust:");
        app->moveSlider(slider("sliderLayout"), 10);
        EXPECT_EQ(cells().size(), c.cells);
        EXPECT_EQ(screen->spacing, 10);
    }
}

TEST_F(CollageScreenTest, ChooserPicksColumnsOrRowsAndMovesItsMark) {
    openCollage(3);
    ASSERT_TRUE(screen);
    EXPECT_EQ(markOf(0), UIColor::blackColor());
    tapItem(chooser(), 3); // V = 3: the first split as rows
    EXPECT_EQ(screen->selectedIndex, 3);
    EXPECT_EQ(screen->arrOfCombination, (CollageSplit{1, 1, 1}));
    const auto rows = expectedCells(*screen, CollageAxis::Rows);
    ASSERT_EQ(cells().size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(rectsNear(cells()[i]->frame(), rows[i]));
    EXPECT_EQ(markOf(3), UIColor::blackColor());
    EXPECT_EQ(markOf(0), UIColor::whiteColor());
    tapItem(chooser(), 1);
    EXPECT_EQ(screen->arrOfCombination, (CollageSplit{1, 2}));
    EXPECT_EQ(markOf(1), UIColor::blackColor());
    EXPECT_EQ(markOf(3), UIColor::whiteColor());
}

TEST_F(CollageScreenTest, SlidersRebuildOnlyOnAWholeNumberChange) {
    openCollage(3);
    ASSERT_TRUE(screen);
    tapAction("btnAdjust:");
    EXPECT_EQ(panelsHidden(), (std::vector<bool>{true, false, true}));
    const auto before = cells();
    app->moveSlider(slider("sliderLayout"), 2.6f);
    EXPECT_EQ(cells(), before) << "same whole number: no rebuild";
    EXPECT_EQ(label("lblSpace"), "2");

    app->moveSlider(slider("sliderLayout"), 0);
    EXPECT_EQ(label("lblSpace"), "0");
    EXPECT_EQ(screen->spacing, 0);
    ASSERT_EQ(cells().size(), 3u);
    EXPECT_EQ(cells()[0]->frame().origin.x, 0);
    EXPECT_DOUBLE_EQ(CGRectGetMaxX(cells()[0]->frame()), cells()[1]->frame().origin.x);

    app->moveSlider(slider("sliderCornerRadius"), 0);
    EXPECT_EQ(label("lblCornerRadius"), "1");
    EXPECT_EQ(cells()[0]->layer().cornerRadius(), 1);
    app->moveSlider(slider("sliderCornerRadius"), 37.9f);
    EXPECT_EQ(cells()[0]->layer().cornerRadius(), 37);
}

TEST_F(CollageScreenTest, SpacingTooLargeForTheAreaLeavesCellsThatDrawNothing) {
    openCollage(9);
    ASSERT_TRUE(screen);
    tapItem(chooser(), 20); // [5, 4]: five cells in the first column
    // The sliders stop at 25; a larger spacing (or a smaller area) runs out of room.
    screen->spacing = 80;
    screen->cornerRadius = 100;
    screen->layoutColumns(collage()->frame());
    auto noArea = [](const UIView& cell) {
        return cell.bounds().size.width <= 0 || cell.bounds().size.height <= 0;
    };
    bool someEmpty = false;
    for (const auto& cell : cells())
        someEmpty = someEmpty || noArea(*cell);
    ASSERT_TRUE(someEmpty) << "the case needs cells without area";
    // The collage area shows its background wherever a cell has no area: compare with the
    // background drawn alone.
    auto area = screen->viewScreenshot.lock();
    auto withCells = UIViewSnapshotImage(*area);
    for (const auto& cell : cells())
        cell->setHidden(noArea(*cell));
    auto withoutEmptyCells = UIViewSnapshotImage(*area);
    ASSERT_TRUE(withCells && withoutEmptyCells);
    EXPECT_TRUE(samePixels(**withCells, **withoutEmptyCells));
}

TEST_F(CollageScreenTest, ShuffleKeepsTheLayoutAndPutsThePhotosInANewOrder) {
    openCollage(3);
    ASSERT_TRUE(screen);
    tapItem(chooser(), 4);
    const auto split = screen->arrOfCombination;
    const auto original = screen->arrOfSelectedImages;
    std::map<std::vector<std::shared_ptr<UIImage>>, int> seen;
    constexpr int kShuffles = 600;
    for (int i = 0; i < kShuffles; ++i) {
        screen->bntShuffle(nullptr);
        ++seen[screen->arrOfSelectedImages];
    }
    tapAction("bntShuffle:");
    EXPECT_EQ(panelsHidden(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(screen->arrOfCombination, split);
    EXPECT_EQ(screen->selectedIndex, 4);
    EXPECT_EQ(shownPhotos(), screen->arrOfSelectedImages);
    auto sorted = screen->arrOfSelectedImages, expected = original;
    std::sort(sorted.begin(), sorted.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(sorted, expected);
    // Every order of three photos comes up about equally often (100 of 600; the bounds lie
    // five standard deviations out).
    EXPECT_EQ(seen.size(), 6u);
    for (const auto& [order, count] : seen)
        EXPECT_TRUE(count > 50 && count < 150) << count;
}

TEST_F(CollageScreenTest, GesturesZoomTurnMoveAndResetAPhoto) {
    openCollage(3);
    ASSERT_TRUE(screen);
    auto view = photoView(1);
    const CGPoint start = view->center();

    app->tap(view);
    app->advance(0.5);
    expectIdentityPlacement(*view);

    app->pinch(view, 1.5, 1);
    app->pinch(view, 1.2, 1);
    EXPECT_NEAR(view->transform().a, 1.8, 1e-9);
    EXPECT_NEAR(view->transform().d, 1.8, 1e-9);
    EXPECT_NEAR(view->transform().b, 0, 1e-9);

    app->rotate(view, M_PI / 6);
    const CGAffineTransform turned = view->transform();
    EXPECT_NEAR(std::atan2(turned.b, turned.a), M_PI / 6, 1e-9);
    EXPECT_NEAR(std::hypot(turned.a, turned.b), 1.8, 1e-9);

    const CGPoint from = view->superview()->convertPointToView(view->center(), nullptr);
    app->drag(from, CGPointMake(from.x + 10, from.y));
    EXPECT_NEAR(view->center().x, start.x + 10, 1e-9);
    EXPECT_NEAR(view->center().y, start.y, 1e-9);
    EXPECT_TRUE(CGAffineTransformEqualToTransform(view->transform(), turned));

    // The double tap puts it back, moving there over a tenth of a second. (A drag of ten points
    // is still a tap: wait until it can no longer begin a double tap.)
    app->advance(0.5);
    UIView::setAnimationsEnabled(true);
    app->doubleTap(view->superview());
    expectIdentityPlacement(*view);
    EXPECT_FALSE(CGAffineTransformIsIdentity(view->presentationValues().transform));
    app->advance(ZoomRotatePanImageView::kResetDuration);
    EXPECT_TRUE(CGAffineTransformIsIdentity(view->presentationValues().transform));
    EXPECT_TRUE(CGPointEqualToPoint(view->presentationValues().center, view->center()));
    UIView::setAnimationsEnabled(false);

    // A rebuild brings every photo back untransformed.
    app->pinch(view, 2.0);
    tapAction("btnAdjust:");
    app->moveSlider(slider("sliderLayout"), 6);
    for (size_t i = 0; i < cells().size(); ++i)
        expectIdentityPlacement(*photoView(i));
}

TEST_F(CollageScreenTest, EnableSwitchesTurnOneGestureOff) {
    openCollage(2);
    ASSERT_TRUE(screen);
    auto view = photoView(0);
    view->setZooImageEnable(false);
    app->pinch(view, 1.5);
    EXPECT_TRUE(CGAffineTransformIsIdentity(view->transform()));
    app->rotate(view, 0.5);
    EXPECT_FALSE(CGAffineTransformIsIdentity(view->transform()));
    view->resetWithAnimation(false);
    expectIdentityPlacement(*view);
    auto loose = ZoomRotatePanImageView::make(CGRectMake(5, 5, 10, 10));
    loose->reset();
    EXPECT_TRUE(rectsNear(loose->frame(), CGRectZero));
}

TEST_F(CollageScreenTest, BackgroundsComeFromTheBundleOrTheLibrary) {
    openCollage(2);
    ASSERT_TRUE(screen);
    tapAction("btnBG:");
    EXPECT_EQ(panelsHidden(), (std::vector<bool>{true, true, false}));
    auto list = screen->collectionviewBG.lock();
    EXPECT_EQ(screen->numberOfItemsInSection(list, 0), 35);
    auto first = std::dynamic_pointer_cast<CollectionViewCell>(list->cellForItemAtIndexPath({0, 0}));
    ASSERT_TRUE(first);
    EXPECT_TRUE(samePixels(*first->ivImage.lock()->image(), *UIImage::imageNamed("bg_0.jpg")));

    tapItem(list, 5);
    auto background = screen->ivBG.lock();
    EXPECT_TRUE(samePixels(*background->image(), *UIImage::imageNamed("bg_5.jpg")));

    tapItem(list, 0);
    auto picker = std::dynamic_pointer_cast<UIImagePickerController>(app->topViewController());
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->sourceType(), UIImagePickerControllerSourceType::PhotoLibrary);
    EXPECT_TRUE(picker->allowsEditing());
    EXPECT_EQ(picker->delegate(), std::static_pointer_cast<UIImagePickerControllerDelegate>(screen));
    // A result without an edited picture leaves the background; the picker closes either way.
    const auto shown = background->image();
    screen->didFinishPickingMediaWithInfo(picker, {{UIImagePickerControllerOriginalImage, photo}});
    settle();
    EXPECT_EQ(background->image(), shown);
    EXPECT_EQ(app->topViewController(), screen);

    tapItem(list, 0);
    picker = std::dynamic_pointer_cast<UIImagePickerController>(app->topViewController());
    ASSERT_TRUE(picker);
    screen->didFinishPickingMediaWithInfo(picker, {{UIImagePickerControllerEditedImage, photo}});
    settle();
    EXPECT_EQ(background->image(), photo);
    EXPECT_EQ(app->topViewController(), screen);
}

TEST_F(CollageScreenTest, SaveStoresWhatTheAreaShowsAndOpensThePreview) {
    openCollage(3);
    ASSERT_TRUE(screen);
    tapAction("btnAdjust:");
    app->moveSlider(slider("sliderCornerRadius"), 40);
    app->moveSlider(slider("sliderLayout"), 9);
    tapAction("btnBG:");
    tapItem(screen->collectionviewBG.lock(), 20);
    app->pinch(photoView(0), 1.7);
    app->rotate(photoView(0), 0.4);
    app->drag(CGPointMake(60, 300), CGPointMake(90, 340));
    isFromHistory = true;

    tapAction("btnSave:");
    app->advance(0.15);
    EXPECT_TRUE(works().empty()) << "the save waits 0.2 s";
    app->advance(0.1);
    settle();
    EXPECT_FALSE(isFromHistory);
    const auto picture = screen->previeImage;
    expectPreviewedAndSaved(picture);
    ASSERT_TRUE(picture && picture->CGImage());
    EXPECT_EQ(picture->scale(), 2);
    auto area = screen->viewScreenshot.lock();
    EXPECT_EQ(picture->CGImage()->width(), size_t(area->frame().size.width * 2));
    EXPECT_EQ(picture->CGImage()->height(), size_t(area->frame().size.height * 2));
    EXPECT_TRUE(area->layer().allowsEdgeAntialiasing());

    // Back on the collage (the preview of a new work offers only home), the window shows
    // exactly what was saved.
    navigation()->popViewControllerAnimated(false);
    settle();
    ASSERT_EQ(app->topViewController(), screen);
    auto shown = windowPixelsOf(*area);
    ASSERT_TRUE(shown);
    EXPECT_EQ(largestChannelDifference(*shown->CGImage(), *picture->CGImage()), 0);
    keepScreenshot("collage-after-save");

    // A further save writes a further work.
    app->advance(1.0);
    tapAction("btnSave:");
    app->advance(0.3);
    settle();
    EXPECT_EQ(works().size(), 2u);
}

TEST_F(CollageScreenTest, FailedWriteShowsTheTextAndStays) {
    openCollage(2);
    ASSERT_TRUE(screen);
    expectFailedSaveChangesNothing(screen, "btnSave:");
}

TEST_F(CollageScreenTest, BackLeavesWithoutSaving) {
    openCollage(2);
    ASSERT_TRUE(screen);
    expectBackStoresNothing(screen);
}

TEST_F(CollageScreenTest, MissingBackgroundsLeaveTheImageEmpty) {
    launchWithout({"bg_5.jpg"});
    openCollage(2);
    ASSERT_TRUE(screen);
    tapAction("btnBG:");
    auto list = screen->collectionviewBG.lock();
    tapItem(list, 5);
    EXPECT_FALSE(screen->ivBG.lock()->image());
    auto cell = std::dynamic_pointer_cast<CollectionViewCell>(list->cellForItemAtIndexPath({5, 0}));
    ASSERT_TRUE(cell);
    EXPECT_FALSE(cell->ivImage.lock()->image());
    tapAction("btnSave:");
    app->advance(0.3);
    settle();
    EXPECT_TRUE(previewScreen());
}
