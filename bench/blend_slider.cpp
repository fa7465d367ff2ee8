// A slider step of the blend screen through the headless host: the value changes, the screen
// renders the mix of its two pictures into a new bitmap and the whole window is redrawn.
//
//   bench_blend_slider                      everything
//   bench/blend_slider.sh [build dir]       medians of 9 runs, ratios to the anchors, thread CPU
//
// Goal: a slider step under 8 ms, so that the slider follows the pointer at 60 frames a second.
// Anchors in the same run: a plain copy of one 1080 x 1080 picture (the machine's speed) and a
// redraw of the unchanged screen (the screen's own cost).

#include "app/ApplicationClasses.h"
#include "bench/support/Anchors.h"
#include "compose/BlendRendering.h"
#include "compose/PhotoBlendScreen.h"
#include "platform/testing/TestApp.h"
#include "platform/ui/controls/UISlider.h"
#include "tests/support/TestData.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

// The application at its blend screen, after the first render.
class BlendSession {
public:
    BlendSession() {
        registerApplicationClasses();
        app = std::make_unique<TestApp>(TestAppOptions{.privacyAnswer = true});
        app->advance(1.5);
        app->tap(app->controlWithAction("btnBlendImage:"));
        app->advance(1.0);
        screen = std::dynamic_pointer_cast<PhotoBlendScreen>(app->topViewController());
        slider = screen ? screen->sliderOpacity.lock() : nullptr;
    }

    bool ready() const { return screen && slider; }
    // One step of the thumb: the value-changed action, then what the host does next.
    void step(float value) {
        slider->setValue(value);
        slider->sendActionsForControlEvents(UIControlEventValueChanged);
        app->runUntilIdle();
    }

    std::unique_ptr<TestApp> app;
    std::shared_ptr<PhotoBlendScreen> screen;
    std::shared_ptr<UISlider> slider;
};

void slide(benchmark::State& state, BlendSession& session) {
    float value = 0.2f;
    for (auto _ : state) {
        value = value > 0.75f ? 0.2f : value + 0.05f;
        session.step(value);
    }
}

void BM_SliderStepStockPair1080(benchmark::State& state) {
    BlendSession session;
    if (!session.ready()) return state.SkipWithError("the blend screen did not open");
    slide(state, session);
}

// A library photo (1024 x 683 after resizing) over the 1080 x 1080 stock background.
void BM_SliderStepPhotoOverStock(benchmark::State& state) {
    BlendSession session;
    if (!session.ready()) return state.SkipWithError("the blend screen did not open");
    session.screen->selectedBlendImage = imageSizedForBlend(*test_data::orientationPhoto("Landscape_1"));
    slide(state, session);
}

void BM_RedrawAnchor(benchmark::State& state) {
    BlendSession session;
    if (!session.ready()) return state.SkipWithError("the blend screen did not open");
    for (auto _ : state)
        session.app->screen().render();
}

void BM_CopyAnchor1080(benchmark::State& state) {
    bench_support::timeCopy(state, std::vector<uint8_t>(1080 * 1080 * 4, 7));
}

} // namespace

BENCHMARK(BM_CopyAnchor1080)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_RedrawAnchor)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_SliderStepStockPair1080)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_SliderStepPhotoOverStock)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK_MAIN();
