// The collage and shape roads through the headless host, as a user meets them.
//
// Collage, nine camera photos of 4032 x 3024: the collage shown after the picker's hand-off
// (first layout laid out and drawn, every photo met for the first time), one step of the
// spacing slider (a rebuild of the split and a full redraw), one wheel step zooming a photo
// (redrawn), and the save from the moment its delayed step runs until the preview is drawn.
// Shape, twenty photos of 75 x 75: the screen shown (400 tiles laid out and drawn), a full
// redraw of it, and Done until the preview is drawn.
//
// Goals: collage shown < 150 ms, slider step < 16 ms, gesture step < 8 ms, save < 200 ms,
// peak memory of the collage road < 700 MB; shape grid drawn < 16 ms, shape save < 150 ms.
// The anchor, in the same run, is a plain copy of one photo's pixels (48 MB). The collage
// benchmarks report the peak resident memory of their road, the nine photos included
// ("peak_MB").

#include "app/ApplicationClasses.h"
#include "app/Globals.h"
#include "bench/support/Anchors.h"
#include "bench/support/CameraPhoto.h"
#include "bench/support/ProcessMeasures.h"
#include "bench/support/UnseenCopy.h"
#include "cartoon/ImageTensorConversion.h"
#include "compose/CollageScreen.h"
#include "compose/ShapeScreen.h"
#include "platform/graphics/UIGraphics.h"
#include "platform/testing/TestApp.h"
#include "platform/ui/app/UIWindow.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controls/UISlider.h"
#include "platform/ui/storyboard/UIStoryboard.h"
#include "tests/support/TestData.h"
#include "works/PreviewScreen.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <string>

namespace {

constexpr size_t kCollagePhotos = 9;
constexpr size_t kShapePhotos = 20;

std::string testPhotoName(size_t i) {
    return (i % 2 ? "Portrait_" : "Landscape_") + std::to_string(i % 9);
}

// Camera-sized photos, each of its own picture.
const std::vector<std::shared_ptr<UIImage>>& cameraPhotos() {
    static const auto photos = [] {
        std::vector<std::shared_ptr<UIImage>> made;
        for (size_t i = 0; i < kCollagePhotos; ++i)
            made.push_back(bench_support::cameraPhoto(testPhotoName(i)));
        return made;
    }();
    return photos;
}

// The picker's 75 x 75 images for the shape screen.
std::vector<std::shared_ptr<UIImage>> smallPhotos() {
    std::vector<std::shared_ptr<UIImage>> made;
    for (size_t i = 0; i < kShapePhotos; ++i) {
        const auto source = test_data::orientationPhoto(testPhotoName(i));
        made.push_back(UIImage::imageWithCGImage(resizedCGImage(source->CGImage(), 75, 50)));
    }
    return made;
}

// The same pixels under new images: the views meet them as photos never drawn before.
std::vector<std::shared_ptr<UIImage>> freshImages(const std::vector<std::shared_ptr<UIImage>>& photos) {
    std::vector<std::shared_ptr<UIImage>> fresh;
    for (const auto& photo : photos)
        fresh.push_back(bench_support::unseenCopy(*photo));
    return fresh;
}

// The peak resident memory since the last reset (Linux keeps it as VmHWM), so that the
// benchmark's own set-up (making the photos) is not counted; the photos themselves are.
double resetPeakMemory() {
    malloc_trim(0); // what the set-up freed goes back to the system first
    bench_support::resetPeakResident();
    return bench_support::residentMegabytes();
}

// The application on its home screen, with a composition screen pushed on demand.
class Session {
public:
    Session() {
        registerApplicationClasses();
        app = std::make_unique<TestApp>(TestAppOptions{.privacyAnswer = true});
        app->advance(1.0);
    }

    // The picker's hand-off: the scene made, given its photos and pushed; then everything
    // that follows until the screen is drawn.
    template <class Screen>
    std::shared_ptr<Screen> show(const std::string& scene, std::vector<std::shared_ptr<UIImage>> photos) {
        auto screen = std::dynamic_pointer_cast<Screen>(app->navigationController()
                                                            ->topViewController()
                                                            ->storyboard()
                                                            ->instantiateViewControllerWithIdentifier(scene));
        if (!screen) return nullptr;
        screen->arrOfSelectedImages = std::move(photos);
        app->navigationController()->pushViewController(screen, false);
        app->runUntilIdle();
        return screen;
    }

    void backHome() {
        app->navigationController()->popToRootViewControllerAnimated(false);
        app->runUntilIdle();
    }

    std::unique_ptr<TestApp> app;
};

// The next value of a walk back and forth between low and high, as a drag goes.
int pingPong(int& value, int& step, int low, int high) {
    if (value + step > high || value + step < low) step = -step;
    value += step;
    return value;
}

void BM_Anchor_CopyOnePhoto(benchmark::State& state) {
    bench_support::timeCopy(state, cameraPhotos().front()->CGImage()->bytes());
}

void BM_CollageShown(benchmark::State& state) {
    Session session;
    state.counters["start_MB"] = resetPeakMemory();
    for (auto _ : state) {
        state.PauseTiming();
        session.backHome();
        auto photos = freshImages(cameraPhotos());
        state.ResumeTiming();
        auto screen = session.show<CollageScreen>("Collage", std::move(photos));
        if (!screen || screen->viewCollage.lock()->subviews().size() != kCollagePhotos)
            return state.SkipWithError("the collage did not show its nine photos");
    }
    state.counters["peak_MB"] = bench_support::peakResidentMegabytes();
}

void BM_CollageSliderStep(benchmark::State& state) {
    Session session;
    state.counters["start_MB"] = resetPeakMemory();
    auto screen = session.show<CollageScreen>("Collage", freshImages(cameraPhotos()));
    auto slider = screen ? screen->sliderLayout.lock() : nullptr;
    if (!slider) return state.SkipWithError("no collage");
    int value = 2, step = 1;
    for (auto _ : state) {
        slider->setValue(float(pingPong(value, step, 0, 25)));
        screen->sliderSpacingChanged(slider);
        session.app->runUntilIdle(); // draws
    }
    state.counters["peak_MB"] = bench_support::peakResidentMegabytes();
}

void BM_CollageGestureStep(benchmark::State& state) {
    Session session;
    state.counters["start_MB"] = resetPeakMemory();
    auto screen = session.show<CollageScreen>("Collage", freshImages(cameraPhotos()));
    if (!screen) return state.SkipWithError("no collage");
    const auto cell = screen->viewCollage.lock()->subviews().at(4);
    const CGRect bounds = cell->bounds();
    const CGPoint middle =
        cell->convertPointToView(CGPointMake(CGRectGetMidX(bounds), CGRectGetMidY(bounds)), nullptr);
    int notches = 0, direction = 1;
    for (auto _ : state) {
        // Zooming in over eight notches and out again, each notch drawn.
        pingPong(notches, direction, 0, 8);
        session.app->wheel(middle, direction);
    }
    state.counters["peak_MB"] = bench_support::peakResidentMegabytes();
}

void BM_CollageSave(benchmark::State& state) {
    Session session;
    state.counters["start_MB"] = resetPeakMemory();
    auto screen = session.show<CollageScreen>("Collage", freshImages(cameraPhotos()));
    if (!screen) return state.SkipWithError("no collage");
    for (auto _ : state) {
        state.PauseTiming();
        screen->btnSave(nullptr);
        // The save's own delay is not the road's work: time starts when its step is due.
        session.app->clock()->advance(std::chrono::milliseconds(200));
        state.ResumeTiming();
        session.app->runUntilIdle(); // snapshot, JPEG, write, preview pushed and drawn
        state.PauseTiming();
        if (!std::dynamic_pointer_cast<PreviewScreen>(session.app->topViewController()))
            return state.SkipWithError("no preview");
        session.app->navigationController()->popViewControllerAnimated(false);
        session.app->advance(1.0); // the next save gets a name of its own
        state.ResumeTiming();
    }
    state.counters["peak_MB"] = bench_support::peakResidentMegabytes();
}

void BM_ShapeShown(benchmark::State& state) {
    Session session;
    const auto photos = smallPhotos();
    for (auto _ : state) {
        state.PauseTiming();
        session.backHome();
        auto fresh = freshImages(photos);
        state.ResumeTiming();
        if (!session.show<ShapeScreen>("Shape", std::move(fresh)))
            return state.SkipWithError("no shape screen");
    }
}

void BM_ShapeRedraw(benchmark::State& state) {
    Session session;
    if (!session.show<ShapeScreen>("Shape", smallPhotos())) return state.SkipWithError("no shape screen");
    for (auto _ : state)
        session.app->screen().render();
}

void BM_ShapeSave(benchmark::State& state) {
    Session session;
    auto screen = session.show<ShapeScreen>("Shape", smallPhotos());
    if (!screen) return state.SkipWithError("no shape screen");
    for (auto _ : state) {
        screen->btnDone(nullptr);
        session.app->runUntilIdle();
        state.PauseTiming();
        if (!std::dynamic_pointer_cast<PreviewScreen>(session.app->topViewController()))
            return state.SkipWithError("no preview");
        session.app->navigationController()->popViewControllerAnimated(false);
        session.app->advance(1.0);
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_Anchor_CopyOnePhoto)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CollageShown)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CollageSliderStep)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CollageGestureStep)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CollageSave)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ShapeShown)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ShapeRedraw)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ShapeSave)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
