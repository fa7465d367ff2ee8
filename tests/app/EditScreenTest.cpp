#include "cartoon/EditScreen.h"

#include "AppTestSupport.h"
#include "ModelLoadGate.h"
#include "app/Globals.h"
#include "app/HomeScreen.h"
#include "platform/dispatch/MainLoop.h"
#include "platform/foundation/Bundle.h"
#include "platform/foundation/NSDate.h"
#include "platform/graphics/CGContext.h"
#include "platform/hud/ProgressHUD.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controls/UIControl.h"
#include "platform/ui/storyboard/UIStoryboard.h"
#include "tests/support/ModelMutations.h"
#include "tests/support/TestData.h"
#include "works/WorkFile.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr size_t kBlocks = 12;

std::vector<double> mirroredBlocks(const std::vector<double>& means) {
    std::vector<double> mirrored(means.size());
    for (size_t by = 0; by < kBlocks; ++by)
        for (size_t bx = 0; bx < kBlocks; ++bx)
            for (size_t channel = 0; channel < 3; ++channel)
                mirrored[(by * kBlocks + bx) * 3 + channel] =
                    means[(by * kBlocks + kBlocks - 1 - bx) * 3 + channel];
    return mirrored;
}

std::vector<double> grayBlocks(const std::vector<double>& means) {
    std::vector<double> gray(means.size());
    for (size_t i = 0; i < means.size(); i += 3) {
        const double luma = 0.299 * means[i] + 0.587 * means[i + 1] + 0.114 * means[i + 2];
        gray[i] = gray[i + 1] = gray[i + 2] = luma;
    }
    return gray;
}

std::string workNameNow(const std::string& suffix = "") {
    return "img_" + std::to_string(static_cast<int64_t>(NSDate::date().timeIntervalSince1970())) + suffix +
           ".jpg";
}

void writeFile(const std::string& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The build's bundle with another model in it, the main bundle while this lives.
class BundleWithModel {
public:
    explicit BundleWithModel(const std::vector<uint8_t>& model) {
        linkBundleFiles(folder_, [](const fs::path& file) { return file.extension() == ".tflite"; });
        std::ofstream(folder_ / (modelFileName + "." + modelFileExtension), std::ios::binary)
            .write(reinterpret_cast<const char*>(model.data()), std::streamsize(model.size()));
        Bundle::setMainBundlePath(folder_.string());
    }
    ~BundleWithModel() {
        Bundle::setMainBundlePath("");
        fs::remove_all(folder_);
    }

private:
    fs::path folder_ = fs::temp_directory_path() / ("toonbooth-bundle-" + std::to_string(::getpid()));
};

} // namespace

// Every orientation of the same landscape photo comes out upright at the displayed size.
TEST(EditScreenRedraw, MirrorAndGrayDrawThePhotoAsDisplayed) {
    const auto upright = test_data::orientationPhoto("Landscape_1.jpg");
    ASSERT_TRUE(upright);
    const auto uprightBlocks = blockMeans(*upright->CGImage(), kBlocks);
    const auto expectedMirror = mirroredBlocks(uprightBlocks);
    const auto expectedGray = grayBlocks(uprightBlocks);
    for (int exif = 1; exif <= 8; ++exif) {
        SCOPED_TRACE(exif);
        const auto photo = test_data::orientationPhoto("Landscape_" + std::to_string(exif) + ".jpg");
        ASSERT_TRUE(photo);
        for (const auto& [result, expected] :
             {std::pair{EditScreen::mirrorImage(photo), expectedMirror},
              std::pair{EditScreen::blackAndWhiteImage(photo), expectedGray}}) {
            ASSERT_TRUE(result && result->CGImage());
            EXPECT_EQ(result->imageOrientation(), UIImageOrientation::Up);
            EXPECT_EQ(result->size().width, 1800);
            EXPECT_EQ(result->size().height, 1200);
            EXPECT_LT(meanAbsoluteDifference(blockMeans(*result->CGImage(), kBlocks), expected), 3.0);
        }
    }
}

TEST(EditScreenRedraw, SizesScalesAndImagesWithoutBitmap) {
    // 1000 x 800 points at scale 2.
    auto context = CGBitmapContextCreate(nullptr, 2000, 1600, 8, 0, CGColorSpaceCreateDeviceRGB(),
                                         kCGImageAlphaNoneSkipFirst);
    CGContextSetRGBFillColor(context, 0.2, 0.5, 0.8, 1);
    CGContextFillRect(context, CGRectMake(0, 0, 500, 1600)); // a band on the left
    const auto image = UIImage::imageWithCGImage(CGBitmapContextCreateImage(context), 2.0);

    const auto gray = EditScreen::blackAndWhiteImage(image);
    EXPECT_EQ(gray->CGImage()->width(), 1000u);
    EXPECT_EQ(gray->CGImage()->height(), 800u);
    EXPECT_EQ(gray->scale(), 1.0);
    EXPECT_EQ(gray->CGImage()->layout(), CGPixelLayout::Gray);

    const auto once = EditScreen::mirrorImage(image);
    const auto twice = EditScreen::mirrorImage(once);
    EXPECT_EQ(twice->scale(), 2.0);
    EXPECT_EQ(twice->size().width, 1000);
    EXPECT_EQ(twice->size().height, 800);
    EXPECT_NE(rgbPixels(*once->CGImage()), rgbPixels(*image->CGImage()));
    EXPECT_EQ(rgbPixels(*twice->CGImage()), rgbPixels(*image->CGImage()));

    const auto empty = UIImage::make();
    EXPECT_EQ(EditScreen::mirrorImage(empty), empty);
    EXPECT_EQ(EditScreen::blackAndWhiteImage(empty), empty);
}

TEST_F(AppTest, CartoonBeforeTheModelHasLoadedFailsThenSucceedsAfterTheLoad) {
    waitForHome();
    ModelLoadGate::close();
    auto edit = std::dynamic_pointer_cast<EditScreen>(
        app->topViewController()->storyboard()->instantiateViewControllerWithIdentifier("Edit"));
    ASSERT_TRUE(edit);
    edit->selectedImage = photo;
    navigation()->pushViewController(edit, false);
    DispatchMainLoop::drainReady();
    ASSERT_TRUE(edit->isViewLoaded());

    // The model is still loading: the tap cannot be driven through runUntilIdle here.
    app->controlWithAction("btnCartoon:")->sendActionsForControlEvents(UIControlEventTouchUpInside);
    EXPECT_EQ(app->hudMode(), ProgressHUDMode::Spinner);
    DispatchMainLoop::drainReady();
    EXPECT_EQ(app->hudText(), "Error while process");
    EXPECT_EQ(edit->selectedImage, photo);

    ModelLoadGate::open();
    app->runUntilIdle();
    settle(4.0);
    tapAction("btnCartoon:");
    EXPECT_EQ(app->hudMode(), ProgressHUDMode::Hidden);
    EXPECT_NE(edit->selectedImage, photo);
    EXPECT_EQ(edit->selectedImage->size().width, photo->size().width);
}

TEST_F(AppTest, BackFromTheEditorStoresNothing) {
    auto edit = openEditorFromCamera();
    ASSERT_TRUE(edit);
    tapAction("btnMirror:");
    tapAction("btnBack:");
    settle();
    EXPECT_TRUE(std::dynamic_pointer_cast<HomeScreen>(app->topViewController()));
    EXPECT_EQ(edit->selectedImage->CGImage(), nullptr);
    EXPECT_TRUE(works().empty());
}

TEST_F(AppTest, FailedWriteKeepsTheEditorAndShowsTheFailureText) {
    auto edit = openEditorFromCamera();
    ASSERT_TRUE(edit);
    fs::remove_all(worksPath());
    writeFile(worksPath(), "a file where the folder should be");
    isFromHistory = true;

    testing::internal::CaptureStdout();
    tapAction("btnDone:");
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(app->hudText(), kSaveFailureText);
    EXPECT_FALSE(printed.empty());
    EXPECT_EQ(printed.find('\n'), printed.size() - 1) << "one line";
    settle();
    EXPECT_EQ(app->topViewController(), edit);
    EXPECT_TRUE(isFromHistory);
    EXPECT_EQ(edit->previeImage->CGImage(), nullptr);
}

TEST_F(AppTest, SaveInAnOccupiedSecondKeepsTheEarlierWork) {
    auto edit = openEditorFromCamera();
    ASSERT_TRUE(edit);
    const std::string earlier = workNameNow(), later = workNameNow("_001");
    writeFile(worksPath() + "/" + earlier, "an earlier work");
    tapAction("btnDone:");
    settle();
    EXPECT_TRUE(previewScreen());
    EXPECT_EQ(works(), (std::vector<std::string>{earlier, later}));
    EXPECT_EQ(readFile(worksPath() + "/" + earlier), "an earlier work");
}

// A model damaged in a few bytes once took the whole application down at the editor's first
// cartoon. It now fails its trial, loads as no model, and the editor says so.
TEST_F(AppTest, ADamagedModelEndsInTheFailureTextAndTheApplicationStaysUp) {
    const auto model = model_mutations::bundledModel();
    waitForHome();
    for (const auto& mutation : model_mutations::crashing()) {
        SCOPED_TRACE(mutation.name);
        const BundleWithModel bundle(model_mutations::applied(model, mutation));
        auto edit = openEditorFromCamera();
        ASSERT_TRUE(edit);
        app->runUntilIdle(); // the model's load, its trial included
        tapAction("btnCartoon:");
        EXPECT_EQ(app->hudText(), "Error while process");
        EXPECT_EQ(edit->selectedImage, photo);
        settle(4.0);
        tapAction("btnBack:");
        settle();
    }
}
