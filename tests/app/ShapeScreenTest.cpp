#include "compose/ShapeScreen.h"

#include "ComposeTestSupport.h"
#include "app/Globals.h"
#include "common/CollectionViewCell.h"
#include "platform/ui/views/UIViewSnapshot.h"
#include "works/PreviewScreen.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class ShapeScreenTest : public ComposeTest {
protected:
    std::shared_ptr<ShapeScreen> openShape(std::vector<std::shared_ptr<UIImage>> images) {
        screen = open<ShapeScreen>("Shape", std::move(images));
        return screen;
    }
    std::shared_ptr<UICollectionView> grid() const { return screen->collectionviewShapeImage.lock(); }
    std::shared_ptr<UICollectionView> shapes() const { return screen->collectionviewSelectShape.lock(); }
    // What the data source puts into a cell of the view.
    std::shared_ptr<UIImage> shownIn(const std::shared_ptr<UICollectionView>& view, int row) const {
        auto cell = std::dynamic_pointer_cast<CollectionViewCell>(
            screen->cellForItemAtIndexPath(view, NSIndexPath::indexPathForItem(row, 0)));
        return cell ? cell->ivImage.lock()->image() : nullptr;
    }

    std::shared_ptr<ShapeScreen> screen;
};

} // namespace

TEST_F(ShapeScreenTest, TilesRepeatThePhotosInOrder) {
    const auto three = smallPhotos(3);
    openShape(three);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->numberOfItemsInSection(grid(), 0), 400);
    EXPECT_EQ(screen->numberOfItemsInSection(shapes(), 0), 30);
    for (int row : {0, 1, 2, 3, 4, 5, 399})
        EXPECT_EQ(shownIn(grid(), row), three[size_t(row % 3)]) << row;
    // The tiles show the picker's images themselves, twenty to a row of the grid.
    const CGSize tile = screen->sizeForItemAtIndexPath(grid(), grid()->collectionViewLayout(), {0, 0});
    EXPECT_DOUBLE_EQ(tile.width, grid()->frame().size.width / 20);
    EXPECT_DOUBLE_EQ(tile.height, tile.width);
    const CGSize shape = screen->sizeForItemAtIndexPath(shapes(), shapes()->collectionViewLayout(), {0, 0});
    EXPECT_DOUBLE_EQ(shape.width, shapes()->frame().size.height - 16);
    EXPECT_EQ(grid()->visibleCells().size(), 400u);
}

TEST_F(ShapeScreenTest, OnePhotoFillsEveryTileAndNoneLeavesThemEmpty) {
    const auto one = smallPhotos(1);
    openShape(one);
    ASSERT_TRUE(screen);
    for (int row : {0, 7, 399})
        EXPECT_EQ(shownIn(grid(), row), one[0]);
    launch();
    openShape({});
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->numberOfItemsInSection(grid(), 0), 400);
    EXPECT_FALSE(shownIn(grid(), 0));
    tapAction("btnDone:");
    settle();
    EXPECT_TRUE(previewScreen());
}

TEST_F(ShapeScreenTest, TappingAShapeShowsItAndTappingATileDoesNothing) {
    openShape(smallPhotos(2));
    ASSERT_TRUE(screen);
    auto overlay = screen->ivShape.lock();
    const auto first = overlay->image();
    keepScreenshot("shape");
    tapItem(grid(), 12);
    EXPECT_EQ(overlay->image(), first);
    tapItem(shapes(), 7);
    EXPECT_TRUE(samePixels(*overlay->image(), *UIImage::imageNamed("shape_7.png")));
    keepScreenshot("shape-7");
    EXPECT_TRUE(samePixels(*shownIn(shapes(), 7), *UIImage::imageNamed("shape_7.png")));
}

TEST_F(ShapeScreenTest, DoneSavesTheTilesUnderTheShapeAndOpensThePreview) {
    openShape(smallPhotos(5));
    ASSERT_TRUE(screen);
    tapItem(shapes(), 1);
    isFromHistory = true;
    tapAction("btnDone:");
    settle();
    EXPECT_FALSE(isFromHistory);
    const auto picture = screen->previeImage;
    expectPreviewedAndSaved(picture);
    ASSERT_TRUE(picture && picture->CGImage());
    EXPECT_EQ(picture->CGImage()->width(), size_t(screen->viewMain.lock()->frame().size.width * 2));

    navigation()->popViewControllerAnimated(false);
    settle();
    auto area = screen->viewMain.lock();
    auto shown = windowPixelsOf(*area);
    ASSERT_TRUE(shown);
    EXPECT_EQ(largestChannelDifference(*shown->CGImage(), *picture->CGImage()), 0);
    // The tiles show through the shape's opening and nowhere else: where the overlay is
    // transparent the picture equals the tiles alone, where it is opaque it does not.
    auto overlay = screen->ivShape.lock();
    overlay->setHidden(true);
    auto tiles = UIViewSnapshotImage(*area);
    overlay->setHidden(false);
    ASSERT_TRUE(tiles);
    const auto pixel = [](const UIImage& image, size_t x, size_t y) {
        const uint8_t* p = image.CGImage()->row(y) + 4 * x;
        return std::vector<int>{p[0], p[1], p[2]};
    };
    EXPECT_EQ(pixel(*picture, 358, 358), pixel(**tiles, 358, 358)) << "the middle of the circle";
    EXPECT_NE(pixel(*picture, 6, 6), pixel(**tiles, 6, 6)) << "the frame around it";
}

TEST_F(ShapeScreenTest, FailedWriteShowsTheTextAndStays) {
    openShape(smallPhotos(2));
    ASSERT_TRUE(screen);
    expectFailedSaveChangesNothing(screen, "btnDone:");
    // The next Done renders and writes again.
    fs::remove(worksPath());
    fs::create_directories(worksPath());
    app->advance(4);
    tapAction("btnDone:");
    settle();
    EXPECT_TRUE(previewScreen());
}

TEST_F(ShapeScreenTest, BackLeavesWithoutSaving) {
    openShape(smallPhotos(2));
    ASSERT_TRUE(screen);
    expectBackStoresNothing(screen);
}

TEST_F(ShapeScreenTest, MissingShapesLeaveTheImageEmpty) {
    launchWithout({"shape_7.png"});
    openShape(smallPhotos(2));
    ASSERT_TRUE(screen);
    tapItem(shapes(), 7);
    EXPECT_FALSE(screen->ivShape.lock()->image());
    EXPECT_FALSE(shownIn(shapes(), 7));
    tapAction("btnDone:");
    settle();
    EXPECT_TRUE(previewScreen());
}
