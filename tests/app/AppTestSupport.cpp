#include "AppTestSupport.h"

#include "ModelLoadGate.h"
#include "app/ApplicationClasses.h"
#include "app/Globals.h"
#include "cartoon/EditScreen.h"
#include "platform/camera/CaptureSourceRegistry.h"
#include "platform/foundation/AppPaths.h"
#include "platform/picker/UIImagePickerController.h"
#include "platform/ui/app/UIWindow.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controls/UIControl.h"
#include "tests/support/TestData.h"
#include "works/PreviewScreen.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

std::shared_ptr<UIImage> sharedPhoto(const std::string& name) {
    return test_data::orientationPhoto(name);
}

std::vector<uint8_t> rgbPixels(const CGImage& image) {
    std::vector<uint8_t> rgb;
    rgb.reserve(image.width() * image.height() * 3);
    for (size_t y = 0; y < image.height(); ++y) {
        const uint8_t* row = image.row(y);
        for (size_t x = 0; x < image.width(); ++x) {
            switch (image.layout()) {
            case CGPixelLayout::XRGB:
                rgb.insert(rgb.end(), {row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]});
                break;
            case CGPixelLayout::BGRA:
                rgb.insert(rgb.end(), {row[x * 4 + 2], row[x * 4 + 1], row[x * 4]});
                break;
            case CGPixelLayout::RGBA:
                rgb.insert(rgb.end(), {row[x * 4], row[x * 4 + 1], row[x * 4 + 2]});
                break;
            case CGPixelLayout::Gray:
                rgb.insert(rgb.end(), {row[x], row[x], row[x]});
                break;
            }
        }
    }
    return rgb;
}

std::vector<double> blockMeans(const CGImage& image, size_t blocks) {
    const std::vector<uint8_t> rgb = rgbPixels(image);
    const size_t w = image.width(), h = image.height();
    std::vector<double> means;
    for (size_t by = 0; by < blocks; ++by)
        for (size_t bx = 0; bx < blocks; ++bx)
            for (size_t channel = 0; channel < 3; ++channel) {
                double sum = 0;
                size_t count = 0;
                for (size_t y = by * h / blocks; y < (by + 1) * h / blocks; ++y)
                    for (size_t x = bx * w / blocks; x < (bx + 1) * w / blocks; ++x, ++count)
                        sum += rgb[(y * w + x) * 3 + channel];
                means.push_back(count ? sum / count : 0);
            }
    return means;
}

double meanAbsoluteDifference(const std::vector<double>& a, const std::vector<double>& b) {
    if (a.size() != b.size() || a.empty()) return 1e9;
    double sum = 0;
    for (size_t i = 0; i < a.size(); ++i)
        sum += std::abs(a[i] - b[i]);
    return sum / static_cast<double>(a.size());
}

std::string screenshotPath(const std::string& name) {
    const char* chosen = std::getenv("TOONBOOTH_SCREENSHOTS");
    const fs::path folder =
        chosen && *chosen ? fs::path(chosen) : fs::temp_directory_path() / "toonbooth-screenshots";
    fs::create_directories(folder);
    return (folder / name).string();
}

void AppTest::SetUp() {
    ASSERT_TRUE(photo) << "shared test photo missing";
    registerApplicationClasses();
    CaptureSourceRegistry::setOverride(camera);
    launch();
}

void AppTest::TearDown() {
    app.reset();
    ModelLoadGate::open();
    CaptureSourceRegistry::setOverride(nullptr);
    userDefaults().resetForTesting("");
    selectedTool = 0;
    isFromHistory = false;
}

void AppTest::launch(std::optional<bool> privacyAnswer) {
    app.reset();
    // The standard defaults find their file again in the new home.
    userDefaults().resetForTesting("");
    app = std::make_unique<TestApp>(TestAppOptions{.privacyAnswer = privacyAnswer});
    ASSERT_TRUE(app->launched()) << app->launchError();
}

void AppTest::waitForHome() {
    app->advance(0.5);
    settle();
}

void AppTest::tapAction(const std::string& selector) {
    auto control = app->controlWithAction(selector);
    ASSERT_TRUE(control) << selector;
    app->tap(control);
}

std::shared_ptr<EditScreen> AppTest::openEditorFromCamera() {
    if (!std::dynamic_pointer_cast<UIImagePickerController>(app->topViewController())) {
        waitForHome();
        tapAction("btnCaptureToEdit:");
        settle();
    }
    auto shutter = app->viewWithAccessibilityIdentifier("camera.shutter");
    if (!shutter) return nullptr;
    app->tap(shutter);
    app->tap(app->viewWithAccessibilityIdentifier("camera.usePhoto"));
    settle();
    return editScreen();
}

std::shared_ptr<UINavigationController> AppTest::navigation() const {
    return std::dynamic_pointer_cast<UINavigationController>(app->window()->rootViewController());
}

std::shared_ptr<EditScreen> AppTest::editScreen() const {
    return std::dynamic_pointer_cast<EditScreen>(app->topViewController());
}

std::shared_ptr<PreviewScreen> AppTest::previewScreen() const {
    return std::dynamic_pointer_cast<PreviewScreen>(app->topViewController());
}

std::string AppTest::documentsPath() const {
    return AppPaths::documents();
}

std::vector<std::string> AppTest::works() const {
    return filesIn(worksPath());
}

std::vector<std::string> AppTest::filesIn(const std::string& folder) const {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}
