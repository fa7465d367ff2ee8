// The cartoon road through the headless host, for a 4032 x 3024 camera photo: from the tap on
// the cartoon button until the cartoon is on screen, and from the tap on done until the
// preview is on screen (JPEG encoding and the atomic write included).
//
// Goals: cartoon under 500 ms, done under 400 ms.

#include "app/ApplicationClasses.h"
#include "cartoon/EditScreen.h"
#include "cartoon/ImageTensorConversion.h"
#include "platform/camera/FixedPictureCaptureSource.h"
#include "platform/testing/TestApp.h"
#include "platform/ui/app/UIWindow.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controls/UIControl.h"
#include "tests/support/TestData.h"
#include "works/PreviewScreen.h"

#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

// A test photo scaled up to a full camera frame (4032 x 3024).
std::shared_ptr<UIImage> cameraPhoto() {
    const auto source = test_data::orientationPhoto("Landscape_1");
    return UIImage::imageWithCGImage(resizedCGImage(source->CGImage(), 4032, 3024));
}

// The application at its edit screen with the camera's photo.
class EditorSession {
public:
    EditorSession() {
        registerApplicationClasses();
        app = std::make_unique<TestApp>(TestAppOptions{
            .privacyAnswer = true, .captureSource = std::make_shared<FixedPictureCaptureSource>(photo)});
        app->advance(0.5);
        app->tap(app->controlWithAction("btnCaptureToEdit:"));
        app->tap(app->viewWithAccessibilityIdentifier("camera.shutter"));
        app->tap(app->viewWithAccessibilityIdentifier("camera.usePhoto"));
        app->advance(1.0);
        edit = std::dynamic_pointer_cast<EditScreen>(app->topViewController());
    }

    bool ready() const { return photo && edit && edit->selectedImage == photo; }
    std::shared_ptr<UINavigationController> navigation() const {
        return std::dynamic_pointer_cast<UINavigationController>(app->window()->rootViewController());
    }

    std::shared_ptr<UIImage> photo = cameraPhoto();
    std::unique_ptr<TestApp> app;
    std::shared_ptr<EditScreen> edit;
};

void BM_CartoonTapToCartoonShown(benchmark::State& state) {
    EditorSession session;
    if (!session.ready()) return state.SkipWithError("the editor did not open");
    auto button = session.app->controlWithAction("btnCartoon:");
    for (auto _ : state) {
        state.PauseTiming();
        session.edit->selectedImage = session.photo;
        state.ResumeTiming();
        session.app->tap(button); // runs until the cartoon is in place and the screen redrawn
        if (session.edit->selectedImage == session.photo) return state.SkipWithError("no cartoon");
    }
}

void BM_DoneToPreviewShown(benchmark::State& state) {
    EditorSession session;
    if (!session.ready()) return state.SkipWithError("the editor did not open");
    auto button = session.app->controlWithAction("btnDone:");
    for (auto _ : state) {
        session.app->tap(button); // encodes, writes, pushes the preview and redraws
        state.PauseTiming();
        auto preview = std::dynamic_pointer_cast<PreviewScreen>(session.app->topViewController());
        if (!preview) return state.SkipWithError("no preview");
        session.navigation()->popViewControllerAnimated(false);
        session.app->runUntilIdle();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_CartoonTapToCartoonShown)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DoneToPreviewShown)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
