#include "compose/PhotoBlendScreen.h"

#include "ComposeTestSupport.h"
#include "app/Globals.h"
#include "app/HomeScreen.h"
#include "common/CollectionViewCell.h"
#include "compose/BlendRendering.h"
#include "platform/coreimage/CIImage.h"
#include "platform/graphics/CGContext.h"
#include "platform/graphics/ImageCodec.h"
#include "platform/picker/UIImagePickerController.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "tests/support/CaseNames.h"
#include "tests/support/TestData.h"
#include "works/PreviewScreen.h"

namespace {

constexpr size_t kBlocks = 12;

// A picture of width x height pixels: a horizontal ramp of red with a green band in the left third.
std::shared_ptr<UIImage> rampPicture(size_t width, size_t height, CGFloat scale = 1.0,
                                     UIImageOrientation orientation = UIImageOrientation::Up) {
    auto context = CGBitmapContextCreate(nullptr, width, height, 8, 0, CGColorSpaceCreateDeviceRGB(),
                                         kCGImageAlphaNoneSkipFirst);
    for (size_t x = 0; x < width; x += std::max<size_t>(1, width / 64)) {
        CGContextSetRGBFillColor(context, double(x) / double(width), x < width / 3 ? 0.8 : 0.1, 0.3, 1);
        CGContextFillRect(context, CGRectMake(double(x), 0, double(width), double(height)));
    }
    return UIImage::imageWithCGImage(CGBitmapContextCreateImage(context), scale, orientation);
}

std::vector<double> mixedBlocks(const std::vector<double>& first, const std::vector<double>& second,
                                double amount) {
    std::vector<double> mixed(first.size());
    for (size_t i = 0; i < first.size(); ++i)
        mixed[i] = (1 - amount) * first[i] + amount * second[i];
    return mixed;
}

class BlendTest : public ComposeTest {
protected:
    // Home, then the blend button: the screen after its first render.
    std::shared_ptr<PhotoBlendScreen> openBlend() {
        waitForHome();
        tapAction("btnBlendImage:");
        settle();
        opened = std::dynamic_pointer_cast<PhotoBlendScreen>(app->topViewController());
        return opened;
    }
    // The screen's outlets, also while something is presented over it.
    std::shared_ptr<UIImage> shown(const std::weak_ptr<UIImageView> PhotoBlendScreen::*outlet) const {
        auto view = ((*opened).*outlet).lock();
        return view ? view->image() : nullptr;
    }
    std::shared_ptr<UICollectionView> grid() const { return opened->collectionviewChangeImage.lock(); }
    bool panelShown() const { return !opened->viewChangeImage.lock()->isHidden(); }
    // The rows whose cells carry the mark of a current picture.
    std::vector<int> markedRows(PhotoBlendScreen& screen) {
        std::vector<int> rows;
        const int count = screen.numberOfItemsInSection(grid(), 0);
        for (int row = 0; row < count; ++row) {
            auto cell = std::dynamic_pointer_cast<CollectionViewCell>(
                screen.cellForItemAtIndexPath(grid(), {row, 0}));
            if (cell && !cell->ivSelect.lock()->isHidden()) rows.push_back(row);
        }
        return rows;
    }
    std::shared_ptr<UIImagePickerController> picker() const {
        return std::dynamic_pointer_cast<UIImagePickerController>(app->topViewController());
    }
    // The picker hands back a photo as the user cropped it.
    void pick(const std::shared_ptr<UIImage>& edited) {
        auto shownPicker = picker();
        ASSERT_TRUE(shownPicker);
        shownPicker->delegate()->didFinishPickingMediaWithInfo(
            shownPicker,
            {{UIImagePickerControllerEditedImage, edited}, {UIImagePickerControllerOriginalImage, photo}});
        settle();
    }

    std::shared_ptr<PhotoBlendScreen> opened;
};

} // namespace

TEST_F(BlendTest, StartsWithTheFirstStockPairMixedFourFifthsOverTheBackground) {
    auto screen = openBlend();
    ASSERT_TRUE(screen);
    const auto background = UIImage::imageNamed("blendBG1.png"),
               overlay = UIImage::imageNamed("blendImage1.png");
    ASSERT_TRUE(background && overlay);
    EXPECT_EQ(screen->selectedImage, background);
    EXPECT_EQ(screen->selectedBlendImage, overlay);
    EXPECT_EQ(shown(&PhotoBlendScreen::ivFirstImage), background);
    EXPECT_EQ(shown(&PhotoBlendScreen::ivSecondImage), overlay);
    auto slider = std::dynamic_pointer_cast<UISlider>(app->outlet("sliderOpacity"));
    EXPECT_EQ(slider->minimumValue(), 0.0f);
    EXPECT_EQ(slider->maximumValue(), 1.0f);
    EXPECT_EQ(slider->value(), 0.8f);
    EXPECT_FALSE(panelShown());

    const auto blend = shown(&PhotoBlendScreen::ivBlend);
    ASSERT_TRUE(blend && blend->CGImage());
    EXPECT_EQ(blend->CGImage()->width(), background->CGImage()->width());
    EXPECT_EQ(blend->scale(), 1.0);
    const auto expected = mixedBlocks(blockMeans(*background->CGImage(), kBlocks),
                                      blockMeans(*overlay->CGImage(), kBlocks), 0.8);
    EXPECT_LT(meanAbsoluteDifference(blockMeans(*blend->CGImage(), kBlocks), expected), 0.6);

    // The lists hold the stock images by name, the same objects the screen shows.
    ASSERT_EQ(screen->arrOfFirstImages.size(), 15u);
    ASSERT_EQ(screen->arrOfSecondImages.size(), 15u);
    EXPECT_EQ(screen->arrOfFirstImages[0], UIImage::imageNamed("placeholder"));
    EXPECT_EQ(screen->arrOfSecondImages[0], UIImage::imageNamed("placeholder"));
    for (int row = 1; row <= 14; ++row) {
        EXPECT_EQ(screen->arrOfFirstImages[row],
                  UIImage::imageNamed("blendBG" + std::to_string(row) + ".png"));
        EXPECT_EQ(screen->arrOfSecondImages[row],
                  UIImage::imageNamed("blendImage" + std::to_string(row) + ".png"));
    }
}

TEST_F(BlendTest, TheSliderEndsShowEachPictureAlone) {
    auto screen = openBlend();
    ASSERT_TRUE(screen);
    auto slider = std::dynamic_pointer_cast<UISlider>(app->outlet("sliderOpacity"));
    for (const auto& [amount, picture] :
         {std::pair{0.0f, screen->selectedImage}, std::pair{1.0f, screen->selectedBlendImage}}) {
        SCOPED_TRACE(amount);
        app->moveSlider(slider, amount);
        app->runUntilIdle();
        ASSERT_EQ(slider->value(), amount);
        const auto blend = shown(&PhotoBlendScreen::ivBlend);
        ASSERT_TRUE(blend && blend->CGImage());
        EXPECT_EQ(rgbPixels(*blend->CGImage()), rgbPixels(*picture->CGImage()));
    }
}

TEST_F(BlendTest, MarksFollowBothPicturesThroughSwaps) {
    auto screen = openBlend();
    ASSERT_TRUE(screen);
    const auto background = screen->selectedImage, overlay = screen->selectedBlendImage;
    const auto panelMarks = [&](const std::string& button) {
        tapAction(button);
        EXPECT_TRUE(panelShown());
        EXPECT_EQ(grid()->numberOfItemsInSection(0), 15);
        EXPECT_EQ(screen->changeFirstImage, button == "btnChangeFirstImage:");
        auto placeholderCell =
            std::dynamic_pointer_cast<CollectionViewCell>(grid()->cellForItemAtIndexPath({0, 0}));
        EXPECT_TRUE(placeholderCell &&
                    placeholderCell->ivImage.lock()->image() == UIImage::imageNamed("placeholder"));
        const auto rows = markedRows(*screen);
        tapAction("btnClose:");
        EXPECT_FALSE(panelShown());
        return rows;
    };
    EXPECT_EQ(panelMarks("btnChangeFirstImage:"), std::vector<int>{1});
    EXPECT_EQ(panelMarks("btnChangeSecondImage:"), std::vector<int>{1});

    const auto blendBefore = shown(&PhotoBlendScreen::ivBlend);
    tapAction("btnSwapImages:");
    EXPECT_EQ(shown(&PhotoBlendScreen::ivFirstImage), overlay);
    EXPECT_EQ(shown(&PhotoBlendScreen::ivSecondImage), background);
    EXPECT_NE(shown(&PhotoBlendScreen::ivBlend), blendBefore) << "rendered again";
    EXPECT_EQ(panelMarks("btnChangeFirstImage:"), std::vector<int>{1})
        << "the background, now in the second slot";
    EXPECT_EQ(screen->arrOfImages, screen->arrOfFirstImages);

    tapAction("btnSwapImages:");
    EXPECT_EQ(screen->selectedImage, background);
    EXPECT_EQ(screen->selectedBlendImage, overlay);
    EXPECT_EQ(rgbPixels(*shown(&PhotoBlendScreen::ivBlend)->CGImage()), rgbPixels(*blendBefore->CGImage()));
}

TEST_F(BlendTest, RowFiveOfTheSecondPanelReplacesOnlyTheSecondPicture) {
    auto screen = openBlend();
    ASSERT_TRUE(screen);
    const auto background = screen->selectedImage;
    const auto blendBefore = shown(&PhotoBlendScreen::ivBlend);
    tapAction("btnChangeSecondImage:");
    tapItem(grid(), 5);
    const auto chosen = UIImage::imageNamed("blendImage5.png");
    EXPECT_EQ(screen->selectedBlendImage, chosen);
    EXPECT_EQ(shown(&PhotoBlendScreen::ivSecondImage), chosen);
    EXPECT_EQ(screen->selectedImage, background);
    EXPECT_EQ(shown(&PhotoBlendScreen::ivFirstImage), background);
    EXPECT_FALSE(panelShown());
    const auto expected = mixedBlocks(blockMeans(*background->CGImage(), kBlocks),
                                      blockMeans(*chosen->CGImage(), kBlocks), 0.8);
    EXPECT_NE(shown(&PhotoBlendScreen::ivBlend), blendBefore);
    EXPECT_LT(
        meanAbsoluteDifference(blockMeans(*shown(&PhotoBlendScreen::ivBlend)->CGImage(), kBlocks), expected),
        0.6);

    tapAction("btnChangeSecondImage:");
    EXPECT_EQ(markedRows(*screen), std::vector<int>{5});
}

struct ResizeCase {
    const char* name;
    size_t width, height; // pixels of the picked photo
    CGFloat scale;
    UIImageOrientation orientation;
    size_t expectedWidth, expectedHeight;
};

class BlendResize : public testing::TestWithParam<ResizeCase> {};

TEST_P(BlendResize, TheLongerSideBecomes1024PixelsAtScaleOne) {
    const auto& c = GetParam();
    const auto resized = imageSizedForBlend(*rampPicture(c.width, c.height, c.scale, c.orientation));
    ASSERT_TRUE(resized && resized->CGImage());
    EXPECT_EQ(resized->CGImage()->width(), c.expectedWidth);
    EXPECT_EQ(resized->CGImage()->height(), c.expectedHeight);
    EXPECT_EQ(resized->scale(), 1.0);
    EXPECT_EQ(resized->imageOrientation(), UIImageOrientation::Up);
}

constexpr auto kUp = UIImageOrientation::Up;
INSTANTIATE_TEST_SUITE_P(
    Pictures, BlendResize,
    testing::Values(ResizeCase{"landscape_4032x3024", 4032, 3024, 1, kUp, 1024, 768},
                    ResizeCase{"square_3024", 3024, 3024, 1, kUp, 1024, 1024},
                    ResizeCase{"small_512x256_enlarged", 512, 256, 1, kUp, 1024, 512},
                    ResizeCase{"points_not_pixels_scale2", 2000, 1500, 2, kUp, 1024, 768},
                    ResizeCase{"turned_by_orientation", 3024, 4032, 1, UIImageOrientation::Right, 1024, 768},
                    ResizeCase{"sliver_1x10000", 1, 10000, 1, kUp, 1, 1024},
                    ResizeCase{"sliver_10000x1", 10000, 1, 1, kUp, 1024, 1}),
    CaseName());

TEST(BlendRendering, PhotosAreDrawnUprightAndWithoutBitmapNothingIsMade) {
    const auto upright = test_data::orientationPhoto("Landscape_1.jpg");
    ASSERT_TRUE(upright);
    const auto expected = blockMeans(*imageSizedForBlend(*upright)->CGImage(), kBlocks);
    for (int exif = 2; exif <= 8; ++exif) {
        SCOPED_TRACE(exif);
        const auto resized =
            imageSizedForBlend(*test_data::orientationPhoto("Landscape_" + std::to_string(exif) + ".jpg"));
        ASSERT_TRUE(resized);
        EXPECT_LT(meanAbsoluteDifference(blockMeans(*resized->CGImage(), kBlocks), expected), 3.0);
    }
    EXPECT_FALSE(imageSizedForBlend(*UIImage::make()));
    EXPECT_FALSE(renderedBlend(*UIImage::make(), *upright, 0.5f));

    const auto background = CIImage::imageWithCGImage(upright->CGImage());
    EXPECT_EQ(blendImages(background, nullptr, 0.5), background);
}

TEST_F(BlendTest, PickedPhotoGoesToTheSlotOfThePanelOpenedLast) {
    auto screen = openBlend();
    ASSERT_TRUE(screen);
    const auto background = screen->selectedImage;
    tapAction("btnChangeFirstImage:");
    tapItem(grid(), 0);
    EXPECT_FALSE(panelShown()) << "closed at once";
    app->advance(0.9);
    EXPECT_FALSE(picker());
    tapAction("btnChangeSecondImage:");
    app->advance(0.2);
    auto shownPicker = picker();
    ASSERT_TRUE(shownPicker) << "the picker 1.0 s after access was granted";
    EXPECT_EQ(shownPicker->sourceType(), UIImagePickerControllerSourceType::PhotoLibrary);
    EXPECT_TRUE(shownPicker->allowsEditing());
    EXPECT_EQ(shownPicker->delegate(), screen);

    pick(rampPicture(4032, 3024));
    EXPECT_EQ(app->topViewController(), screen) << "the picker has gone";
    EXPECT_TRUE(panelShown());
    EXPECT_EQ(screen->selectedImage, background);
    const auto photoInSlot = screen->selectedBlendImage;
    ASSERT_TRUE(photoInSlot->CGImage());
    EXPECT_EQ(photoInSlot->CGImage()->width(), 1024u);
    EXPECT_EQ(photoInSlot->CGImage()->height(), 768u);
    EXPECT_EQ(shown(&PhotoBlendScreen::ivSecondImage), photoInSlot);
    // The photo mixes in from the bottom-left corner of the 1080 x 1080 background.
    const auto blend = shown(&PhotoBlendScreen::ivBlend);
    EXPECT_EQ(blend->CGImage()->width(), 1080u);
    EXPECT_EQ(blend->CGImage()->height(), 1080u);
    tapAction("btnClose:"); // the second panel, still open from before the photo came
    tapAction("btnChangeFirstImage:");
    EXPECT_EQ(markedRows(*screen), std::vector<int>{1}) << "a library photo matches no entry";
    tapAction("btnClose:");

    // Without an edited photo, or cancelled, nothing changes.
    tapAction("btnChangeFirstImage:");
    tapItem(grid(), 0);
    app->advance(1.1);
    ASSERT_TRUE(picker());
    picker()->delegate()->didFinishPickingMediaWithInfo(picker(),
                                                        {{UIImagePickerControllerOriginalImage, photo}});
    settle();
    EXPECT_EQ(app->topViewController(), screen);
    EXPECT_EQ(screen->selectedImage, background);
    EXPECT_EQ(screen->selectedBlendImage, photoInSlot);
    tapAction("btnChangeFirstImage:");
    tapItem(grid(), 0);
    app->advance(1.1);
    ASSERT_TRUE(picker());
    app->tap(app->viewWithAccessibilityIdentifier("library.cancel"));
    settle();
    EXPECT_EQ(app->topViewController(), screen);
    EXPECT_EQ(screen->selectedImage, background);
    EXPECT_EQ(screen->selectedBlendImage, photoInSlot);
}

TEST_F(BlendTest, WithoutPhotoAccessTheAlertOffersTheSettings) {
    launch(false);
    auto screen = openBlend();
    ASSERT_TRUE(screen);
    const auto background = screen->selectedImage, overlay = screen->selectedBlendImage;
    tapAction("btnChangeFirstImage:");
    tapItem(grid(), 0);
    settle();
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(app->alertTitle(), "Can not save Photo!");
    EXPECT_EQ(
        app->alertMessage(),
        "You have not given permission for save photo. \nGoto settings and give permission to save Photo.");
    auto alert = std::dynamic_pointer_cast<UIAlertController>(app->topViewController());
    ASSERT_TRUE(alert);
    ASSERT_EQ(alert->actions().size(), 2u);
    EXPECT_EQ(alert->actions()[0]->title(), "Cancel");
    EXPECT_EQ(alert->actions()[1]->title(), "Setting");
    ASSERT_TRUE(app->tapAlertAction("Setting"));
    settle();
    EXPECT_FALSE(app->alertTitle());
    EXPECT_TRUE(app->viewWithAccessibilityIdentifier("Photos")) << "the settings sheet";
    app->advance(1.5);
    EXPECT_FALSE(picker());
    EXPECT_EQ(screen->selectedImage, background);
    EXPECT_EQ(screen->selectedBlendImage, overlay);
}

TEST_F(BlendTest, DoneStoresTheCanvasAndOpensItOnThePreviewBackStoresNothing) {
    auto screen = openBlend();
    ASSERT_TRUE(screen);
    tapAction("btnBack:");
    settle();
    EXPECT_TRUE(std::dynamic_pointer_cast<HomeScreen>(app->topViewController()));
    EXPECT_TRUE(works().empty());

    screen = openBlend();
    ASSERT_TRUE(screen);
    const auto blend = shown(&PhotoBlendScreen::ivBlend);
    isFromHistory = true;
    tapAction("btnDone:");
    settle();
    ASSERT_EQ(works().size(), 1u);
    auto preview = previewScreen();
    ASSERT_TRUE(preview);
    EXPECT_FALSE(isFromHistory);
    EXPECT_FALSE(screen->isBackPress);
    EXPECT_EQ(preview->previeImage, screen->previeImage);
    const auto saved = ImageCodec::decodeFile(worksPath() + "/" + works()[0]);
    ASSERT_TRUE(saved);
    const CGSize canvas = screen->viewSS.lock()->frame().size;
    EXPECT_EQ(saved->image->width(), size_t(canvas.width * 2));
    EXPECT_EQ(saved->image->height(), size_t(canvas.height * 2));
    // The canvas shows the whole blend: the saved picture looks like it.
    EXPECT_LT(
        meanAbsoluteDifference(blockMeans(*saved->image, kBlocks), blockMeans(*blend->CGImage(), kBlocks)),
        3.0);

    // The preview's back button is off for an editor's work: the stack goes back by itself.
    navigation()->popViewControllerAnimated(false);
    settle();
    EXPECT_EQ(app->topViewController(), screen);
    EXPECT_EQ(shown(&PhotoBlendScreen::ivBlend), blend) << "nothing recomputed on coming back";
}

// A bundle without one stock picture: its entry is empty, unmarked, and choosing it changes nothing.
TEST_F(BlendTest, AMissingStockPictureLeavesAnEmptyEntryThatChangesNothing) {
    launchWithout({"blendImage5.png"});
    auto screen = std::make_shared<PhotoBlendScreen>();
    EXPECT_FALSE(screen->arrOfSecondImages[5]);
    EXPECT_TRUE(screen->arrOfSecondImages[6]);
    auto grid = UICollectionView::make(CGRectMake(0, 0, 390, 208));
    grid->registerCellFactory("CollectionViewCellChangeImage", [] {
        auto cell = std::make_shared<CollectionViewCell>();
        auto image = UIImageView::make(), mark = UIImageView::make();
        cell->contentView()->addSubview(image);
        cell->contentView()->addSubview(mark);
        cell->ivImage = image;
        cell->ivSelect = mark;
        return cell;
    });
    const auto overlay = screen->selectedBlendImage;
    screen->btnChangeSecondImage(nullptr);
    auto cell = std::dynamic_pointer_cast<CollectionViewCell>(screen->cellForItemAtIndexPath(grid, {5, 0}));
    ASSERT_TRUE(cell);
    EXPECT_FALSE(cell->ivImage.lock()->image());
    EXPECT_TRUE(cell->ivSelect.lock()->isHidden());
    screen->didSelectItemAtIndexPath(grid, {5, 0});
    EXPECT_EQ(screen->selectedBlendImage, overlay);
}
