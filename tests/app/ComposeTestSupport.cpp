#include "ComposeTestSupport.h"

#include "app/Globals.h"
#include "platform/foundation/Bundle.h"
#include "platform/graphics/CGContext.h"
#include "platform/graphics/ImageCodec.h"
#include "platform/graphics/UIGraphics.h"
#include "platform/host/HostScreen.h"
#include "platform/ui/collection/UICollectionViewCell.h"
#include "tests/support/TestData.h"
#include "works/PreviewScreen.h"
#include "works/WorkFile.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

::testing::AssertionResult rectsNear(const CGRect& actual, const CGRect& expected) {
    const double values[] = {actual.origin.x - expected.origin.x, actual.origin.y - expected.origin.y,
                             actual.size.width - expected.size.width,
                             actual.size.height - expected.size.height};
    if (std::all_of(std::begin(values), std::end(values), [](double d) { return std::abs(d) < 1e-9; }))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.origin.x << ", " << actual.origin.y << ", " << actual.size.width << ", "
           << actual.size.height << ") is not (" << expected.origin.x << ", " << expected.origin.y << ", "
           << expected.size.width << ", " << expected.size.height << ")";
}

std::vector<std::shared_ptr<UIImage>> ComposeTest::photos(size_t count) {
    std::vector<std::shared_ptr<UIImage>> images;
    for (size_t i = 0; i < count; ++i)
        images.push_back(test_data::orientationPhoto((i % 2 ? "Portrait_" : "Landscape_") +
                                                     std::to_string(i % 9) + ".jpg"));
    return images;
}

std::vector<std::shared_ptr<UIImage>> ComposeTest::smallPhotos(size_t count) {
    std::vector<std::shared_ptr<UIImage>> images;
    for (const auto& photo : photos(count)) {
        const CGSize size = photo->size();
        const CGFloat fit = 75 / std::max(size.width, size.height);
        const CGSize small = CGSizeMake(std::round(size.width * fit), std::round(size.height * fit));
        UIGraphicsBeginImageContextWithOptions(small, true, 1);
        photo->drawInRect(CGRectMake(0, 0, small.width, small.height));
        images.push_back(UIGraphicsGetImageFromCurrentImageContext());
        UIGraphicsEndImageContext();
    }
    return images;
}

void ComposeTest::tapItem(const std::shared_ptr<UICollectionView>& collectionView, int row) {
    ASSERT_TRUE(collectionView);
    const NSIndexPath indexPath = NSIndexPath::indexPathForItem(row, 0);
    collectionView->scrollToItemAtIndexPath(indexPath, UICollectionViewScrollPosition::CenteredHorizontally,
                                            false);
    app->runUntilIdle();
    auto cell = collectionView->cellForItemAtIndexPath(indexPath);
    ASSERT_TRUE(cell) << "item " << row << " is not in view";
    app->tap(cell);
    app->runUntilIdle();
}

std::optional<int> largestChannelDifference(const CGImage& a, const CGImage& b) {
    if (a.width() != b.width() || a.height() != b.height()) return std::nullopt;
    const std::vector<uint8_t> pa = rgbPixels(a), pb = rgbPixels(b);
    int largest = 0;
    for (size_t i = 0; i < pa.size(); ++i)
        largest = std::max(largest, std::abs(int(pa[i]) - int(pb[i])));
    return largest;
}

bool samePixels(const UIImage& a, const UIImage& b) {
    return a.CGImage() && b.CGImage() && largestChannelDifference(*a.CGImage(), *b.CGImage()) == 0;
}

std::shared_ptr<UIImage> ComposeTest::windowPixelsOf(const UIView& view) {
    app->runUntilIdle();
    HostScreen& screen = app->screen();
    screen.render();
    const double scale = screen.scale();
    const CGRect frame = view.convertRectToView(view.bounds(), nullptr);
    const auto x = size_t(std::lround(frame.origin.x * scale)),
               y = size_t(std::lround(frame.origin.y * scale));
    const auto width = size_t(std::lround(frame.size.width * scale));
    const auto height = size_t(std::lround(frame.size.height * scale));
    auto context = CGBitmapContextCreate(nullptr, width, height, 8, 0, CGColorSpaceCreateDeviceRGB(),
                                         kCGImageAlphaPremultipliedFirst | kCGBitmapByteOrder32Little);
    if (!context) return nullptr;
    auto* out = static_cast<uint8_t*>(CGBitmapContextGetData(context));
    const size_t outRow = CGBitmapContextGetBytesPerRow(context);
    for (size_t row = 0; row < height; ++row)
        std::memcpy(out + row * outRow, screen.pixels() + (y + row) * size_t(screen.stride()) + 4 * x,
                    4 * width);
    return UIImage::imageWithCGImage(CGBitmapContextCreateImage(context), scale);
}

std::shared_ptr<UIImage> ComposeTest::onlyWork() const {
    const auto names = works();
    if (names.size() != 1) return nullptr;
    auto decoded = ImageCodec::decodeFile(worksPath() + "/" + names.front());
    return decoded ? UIImage::imageWithCGImage(decoded->image) : nullptr;
}

void ComposeTest::expectPreviewedAndSaved(const std::shared_ptr<UIImage>& picture) {
    auto preview = previewScreen();
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->previeImage, picture);
    ASSERT_TRUE(picture && picture->CGImage());
    auto saved = onlyWork();
    ASSERT_TRUE(saved);
    EXPECT_LE(largestChannelDifference(*saved->CGImage(), *picture->CGImage()), 4);
}

void ComposeTest::expectFailedSaveChangesNothing(const std::shared_ptr<PreviewOpeningScreen>& editor,
                                                 const std::string& saveAction) {
    fs::remove_all(worksPath());
    std::ofstream(worksPath()) << "a file where the folder should be";
    isFromHistory = true;
    tapAction(saveAction);
    settle();
    EXPECT_EQ(app->hudText(), kSaveFailureText);
    EXPECT_EQ(app->topViewController(), editor);
    EXPECT_TRUE(isFromHistory);
    EXPECT_FALSE(editor->previeImage->CGImage());
}

void ComposeTest::expectBackStoresNothing(const std::shared_ptr<UIViewController>& editor) {
    tapAction("btnBack:");
    settle();
    EXPECT_NE(app->topViewController(), editor);
    EXPECT_TRUE(works().empty());
}

void ComposeTest::launchWithout(const std::vector<std::string>& resources) {
    app.reset();
    const fs::path folder = partialBundle_ =
        fs::temp_directory_path() / ("toonbooth-bundle-" + std::to_string(::getpid()));
    linkBundleFiles(folder, [&](const fs::path& file) {
        return std::find(resources.begin(), resources.end(), file.filename().string()) != resources.end();
    });
    app = std::make_unique<TestApp>(
        TestAppOptions{.bundlePath = folder.string(), .privacyAnswer = true, .captureSource = camera});
    ASSERT_TRUE(app->launched()) << app->launchError();
}

void ComposeTest::TearDown() {
    AppTest::TearDown();
    if (partialBundle_.empty()) return;
    Bundle::setMainBundlePath("");
    fs::remove_all(partialBundle_);
}

void ComposeTest::keepWork(const std::string& name) {
    const char* folder = std::getenv("TOONBOOTH_SCREENSHOTS");
    const auto names = works();
    if (!folder || !*folder || names.size() != 1) return;
    fs::copy_file(worksPath() + "/" + names.front(), std::string(folder) + "/" + name + ".jpg",
                  fs::copy_options::overwrite_existing);
}

void ComposeTest::keepScreenshot(const std::string& name) {
    const char* folder = std::getenv("TOONBOOTH_SCREENSHOTS");
    if (!folder || !*folder) return;
    settle();
    EXPECT_TRUE(app->screenshotPNG(std::string(folder) + "/" + name + ".png"));
}
