// The cartoon road through the headless host, for a 4032 x 3024 camera photo: from the tap on
// the cartoon button until the cartoon is on screen, and from the tap on done until the
// preview is on screen (JPEG encoding and the atomic write included).
//
// Goals: cartoon under 500 ms, done under 400 ms. Showing the cartoon should add little to the
// request itself: the cartoon road also times a bare request on a runner of its own, in turn with
// each tap, and reports the median of shown / request as "shown_per_request" (goal: at most 1.2).
// TOONBOOTH_BENCH_PNG=/tmp/bench writes the editor showing the cartoon as /tmp/bench-cartoon.png.

#include "app/ApplicationClasses.h"
#include "bench/support/BareRequest.h"
#include "bench/support/CameraPhoto.h"
#include "cartoon/EditScreen.h"
#include "platform/camera/FixedPictureCaptureSource.h"
#include "platform/testing/TestApp.h"
#include "platform/ui/app/UIWindow.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controls/UIControl.h"
#include "works/PreviewScreen.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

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

    std::shared_ptr<UIImage> photo = bench_support::cameraPhoto();
    std::unique_ptr<TestApp> app;
    std::shared_ptr<EditScreen> edit;
};

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    const auto middle = values.begin() + std::ptrdiff_t(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

void BM_CartoonTapToCartoonShown(benchmark::State& state) {
    EditorSession session;
    if (!session.ready()) return state.SkipWithError("the editor did not open");
    BareRequest request;
    auto button = session.app->controlWithAction("btnCartoon:");
    std::vector<double> requests, ratios;
    for (auto _ : state) {
        session.edit->selectedImage = session.photo;
        const double requested = request.time(session.photo);
        if (requested < 0) return state.SkipWithError("the bare request failed");
        const auto start = std::chrono::steady_clock::now();
        session.app->tap(button); // runs until the cartoon is in place and the screen redrawn
        const std::chrono::duration<double> shown = std::chrono::steady_clock::now() - start;
        if (session.edit->selectedImage == session.photo) return state.SkipWithError("no cartoon");
        state.SetIterationTime(shown.count());
        requests.push_back(requested);
        ratios.push_back(shown.count() / requested);
    }
    if (const char* path = std::getenv("TOONBOOTH_BENCH_PNG")) {
        if (auto written = session.app->screenshotPNG(std::string(path) + "-cartoon.png"); !written)
            return state.SkipWithError(written.error().localizedDescription.c_str());
    }
    state.counters["request_ms"] = median(requests) * 1e3;
    state.counters["shown_per_request"] = median(ratios);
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
        session.app->navigationController()->popViewControllerAnimated(false);
        session.app->runUntilIdle();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_CartoonTapToCartoonShown)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_DoneToPreviewShown)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
