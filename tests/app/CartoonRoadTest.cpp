#include "AppTestSupport.h"
#include "app/Globals.h"
#include "app/HomeScreen.h"
#include "cartoon/CartoonGanModel.h"
#include "cartoon/EditScreen.h"
#include "platform/foundation/NSDate.h"
#include "platform/graphics/ImageCodec.h"
#include "platform/hud/ProgressHUD.h"
#include "platform/system/SystemPrompt.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/controls/UIBarButtonItem.h"
#include "platform/ui/controls/UIButton.h"
#include "works/PreviewScreen.h"

#include <cmath>
#include <filesystem>
#include <mutex>

namespace fs = std::filesystem;

namespace {

// Keeps the one cartoon a model sends back.
class CartoonCatcher : public CartoonGanModelDelegate {
public:
    void modelDidFinishLoading() override {}
    void modelDidFailProcessing() override {}
    void modelDidFinishProcessing(std::shared_ptr<UIImage> image) override {
        std::lock_guard lock(mutex_);
        cartoon_ = std::move(image);
    }
    std::shared_ptr<UIImage> cartoon() {
        std::lock_guard lock(mutex_);
        return cartoon_;
    }

private:
    std::mutex mutex_;
    std::shared_ptr<UIImage> cartoon_;
};

// The model's own answer for the photo, without the screens.
std::shared_ptr<UIImage> cartoonOf(const std::shared_ptr<UIImage>& photo, TestApp& app) {
    auto model = CartoonGanModel::make();
    auto catcher = std::make_shared<CartoonCatcher>();
    model->setDelegate(catcher);
    model->startLoading(modelFileName, modelFileExtension);
    app.runUntilIdle();
    model->process(photo);
    app.runUntilIdle();
    return catcher->cartoon();
}

// Mirrored left to right, then gray with the usual luma weights.
std::vector<double> grayMirrored(const CGImage& image) {
    const std::vector<uint8_t> rgb = rgbPixels(image);
    const size_t w = image.width(), h = image.height();
    std::vector<double> gray(w * h);
    for (size_t y = 0; y < h; ++y)
        for (size_t x = 0; x < w; ++x) {
            const uint8_t* p = &rgb[(y * w + (w - 1 - x)) * 3];
            gray[y * w + x] = 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2];
        }
    return gray;
}

std::string workNameNow() {
    return "img_" + std::to_string(static_cast<int64_t>(NSDate::date().timeIntervalSince1970())) + ".jpg";
}

} // namespace

TEST_F(AppTest, PhotoBecomesAGrayMirroredCartoonThatIsSavedPreviewedAndPutInTheLibrary) {
    launch(std::nullopt); // the permission prompts wait for an answer

    EXPECT_TRUE(fs::is_directory(worksPath()));
    EXPECT_TRUE(fs::is_directory(documentsPath() + "/Other"));
    EXPECT_TRUE(works().empty());
    EXPECT_EQ(userDefaults().objectForKey("isFirstTime"), nlohmann::json("isFirstTime"));
    waitForHome();
    ASSERT_TRUE(std::dynamic_pointer_cast<HomeScreen>(app->topViewController()));

    tapAction("btnCaptureToEdit:");
    ASSERT_TRUE(app->viewWithText(SystemPrompt::titleFor(PrivacyService::Camera)));
    ASSERT_TRUE(app->tapAlertAction("OK"));
    settle();
    auto edit = openEditorFromCamera();
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->selectedImage, photo);
    EXPECT_EQ(std::dynamic_pointer_cast<UIImageView>(app->outlet("ivImage"))->image(), photo);

    tapAction("btnCartoon:");
    EXPECT_EQ(app->hudMode(), ProgressHUDMode::Hidden);
    auto cartoon = edit->selectedImage;
    ASSERT_NE(cartoon, photo);
    ASSERT_TRUE(cartoon->CGImage());
    EXPECT_EQ(cartoon->size().width, photo->size().width);
    EXPECT_EQ(cartoon->size().height, photo->size().height);
    tapAction("btnMirror:");
    tapAction("btnBlackWhite:");
    const std::string expectedName = workNameNow();
    tapAction("btnDone:");
    settle();

    ASSERT_EQ(works(), std::vector<std::string>{expectedName});
    const auto saved = ImageCodec::decodeFile(worksPath() + "/" + expectedName);
    ASSERT_TRUE(saved);
    const auto reference = cartoonOf(photo, *app);
    ASSERT_TRUE(reference);
    const std::vector<double> expected = grayMirrored(*reference->CGImage());
    const std::vector<uint8_t> actual = rgbPixels(*saved->image);
    ASSERT_EQ(actual.size(), expected.size() * 3);
    double total = 0, worst = 0;
    for (size_t i = 0; i < expected.size(); ++i) {
        const double difference = std::abs(actual[i * 3] - expected[i]);
        total += difference;
        worst = std::max(worst, difference);
    }
    EXPECT_LT(total / static_cast<double>(expected.size()), 0.75);
    EXPECT_LT(worst, 6);

    auto preview = previewScreen();
    ASSERT_TRUE(preview);
    EXPECT_EQ(std::dynamic_pointer_cast<UIImageView>(app->outlet("ivImage"))->image(), edit->previeImage);
    EXPECT_FALSE(isFromHistory);
    auto left = preview->navigationItem()->leftBarButtonItem();
    ASSERT_TRUE(left);
    EXPECT_FALSE(left->isEnabled());
    EXPECT_EQ(left->tintColor(), UIColor::clearColor());
    EXPECT_TRUE(navigation()->navigationBar()->leftItemButton()->isHidden());

    tapAction("btnSave:");
    ASSERT_TRUE(app->tapAlertAction("OK")) << "the photo library prompt";
    settle();
    EXPECT_EQ(app->alertTitle(), "Success");
    EXPECT_EQ(app->alertMessage(), "Image successfully saved to photo library.");
    EXPECT_EQ(filesIn(app->homePath() + "/Pictures/Toonbooth").size(), 1u);
    ASSERT_TRUE(app->tapAlertAction("OK"));
    settle();

    tapAction("btnHome:");
    settle();
    EXPECT_TRUE(std::dynamic_pointer_cast<HomeScreen>(app->topViewController()));
    EXPECT_EQ(navigation()->viewControllers().size(), 2u);
    EXPECT_EQ(works().size(), 1u);
}
