#include "AppTestSupport.h"
#include "app/Globals.h"
#include "app/HomeScreen.h"
#include "compose/PhotoBlendScreen.h"
#include "platform/graphics/ImageCodec.h"
#include "platform/ui/controls/UISlider.h"
#include "works/PreviewScreen.h"

// The blend tool as a user goes through it: home, Blend, another second picture, the slider, a
// swap, done, the preview of the new work, home again.
TEST_F(AppTest, BlendRoadFromHomeToThePreviewAndBack) {
    waitForHome();
    tapAction("btnBlendImage:");
    settle();
    auto blend = std::dynamic_pointer_cast<PhotoBlendScreen>(app->topViewController());
    ASSERT_TRUE(blend);
    auto blendView = std::dynamic_pointer_cast<UIImageView>(app->outlet("ivBlend"));
    ASSERT_TRUE(blendView && blendView->image());

    app->tap(app->viewWithAccessibilityIdentifier("blend.changeSecond"));
    auto grid = std::dynamic_pointer_cast<UICollectionView>(app->outlet("collectionviewChangeImage"));
    ASSERT_FALSE(app->outlet("viewChangeImage")->isHidden());
    auto cell = grid->cellForItemAtIndexPath({3, 0});
    ASSERT_TRUE(cell);
    app->tap(cell);
    settle();
    const auto chosen = UIImage::imageNamed("blendImage3.png");
    EXPECT_EQ(blend->selectedBlendImage, chosen);
    EXPECT_TRUE(app->outlet("viewChangeImage")->isHidden());

    auto slider = std::dynamic_pointer_cast<UISlider>(app->outlet("sliderOpacity"));
    const auto beforeSlide = blendView->image();
    app->moveSlider(slider, 0.3f);
    EXPECT_NEAR(slider->value(), 0.3f, 0.01f);
    EXPECT_NE(blendView->image(), beforeSlide);

    app->tap(app->viewWithAccessibilityIdentifier("blend.swap"));
    EXPECT_EQ(blend->selectedImage, chosen);
    EXPECT_EQ(blend->selectedBlendImage, UIImage::imageNamed("blendBG1.png"));
    const auto shownBlend = blendView->image();

    tapAction("btnDone:");
    settle();
    auto preview = previewScreen();
    ASSERT_TRUE(preview);
    ASSERT_EQ(works().size(), 1u);
    EXPECT_EQ(preview->previeImage, blend->previeImage);
    EXPECT_EQ(std::dynamic_pointer_cast<UIImageView>(app->outlet("ivImage"))->image(), blend->previeImage);
    const auto saved = ImageCodec::decodeFile(worksPath() + "/" + works()[0]);
    ASSERT_TRUE(saved);
    EXPECT_LT(meanAbsoluteDifference(blockMeans(*saved->image, 8), blockMeans(*shownBlend->CGImage(), 8)),
              3.0)
        << "the work holds the blend on show";

    tapAction("btnHome:");
    settle();
    EXPECT_TRUE(std::dynamic_pointer_cast<HomeScreen>(app->topViewController()));
    EXPECT_EQ(navigation()->viewControllers().size(), 2u) << "the blend screen is gone";
}
