// The photo picker through the headless host, on generated libraries of camera-sized photos
// (4032 x 3024, bench/support/GeneratedLibrary.h):
//   OpenCold / OpenWarm   the tap on home's Photo button until the first grid is drawn (the library
//                         of 2,000 listed, the visible cells' thumbnails made), with an empty
//                         thumbnail cache and with the thumbnails cached
//   ScrollWarm            one frame of scrolling the grid by a wheel notch (40 points), thumbnails
//                         cached; the tail of the frame times is reported, beside the same
//                         figures for frames of fixed work (Control_FixedWorkFrames): on a
//                         shared machine any thread stalls now and then
//   TapToEditShown        a tap on a photo until the editor shows it
//   CollageDone9          done with nine photos chosen until the overlay is gone and the nine
//                         full-size pictures are handed on; peak memory of the road
// Each reports its wall time (manual time), the main thread's CPU time (main_cpu_ms) and the ratio
// to the anchor of the same run (a bare TurboJPEG 1/8 decode of one of these photos).
//
// Goals: open under 500 ms cold and 150 ms warm; every scrolling frame under 16 ms; tap to editor
// under 250 ms; collage done under 1.5 s with a peak under 700 MB.
//
//   bench_select_image --benchmark_filter=Anchor|Open      (makes the 2,000-photo library: 6.5 GB)
//   bench_select_image --benchmark_filter=Anchor|Scroll|Control|Tap|Collage   (240 photos)

#include "app/ApplicationClasses.h"
#include "app/Globals.h"
#include "app/HomeScreen.h"
#include "bench/support/Anchors.h"
#include "bench/support/GeneratedLibrary.h"
#include "bench/support/ProcessMeasures.h"
#include "cartoon/EditScreen.h"
#include "picker/SelectImageScreen.h"
#include "platform/dispatch/DispatchActivity.h"
#include "platform/dispatch/MainLoop.h"
#include "platform/hud/ProgressHUD.h"
#include "platform/photos/AssetImageLoader.h"
#include "platform/photos/PHImageManager.h"
#include "platform/testing/TestApp.h"
#include "platform/ui/app/UIWindow.h"
#include "platform/ui/collection/UICollectionView.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/controls/UIBarButtonItem.h"
#include "platform/ui/controls/UIControl.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <functional>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kSmallLibrary = 240;
constexpr double kNotchPoints = 40;
constexpr int kControlLoopSteps = 1'500'000;
constexpr int kFrames = 1000;

// What one timed step cost.
struct Cost {
    double wall = 0, mainCpu = 0, processCpu = 0;
};

// The application at its home screen over a generated library, pumped like the window's loop:
// ready main-queue work, then a frame when something changed.
class PickerSession {
public:
    explicit PickerSession(int photos) {
        registerApplicationClasses();
        app = std::make_unique<TestApp>(
            TestAppOptions{.privacyAnswer = true, .picturesPath = bench_library::library(photos)});
        app->advance(1.5);
        home = std::dynamic_pointer_cast<HomeScreen>(app->topViewController());
    }
    ~PickerSession() {
        app.reset();
        selectedTool = 0;
    }

    // Runs `action`, then pumps until `done` holds on a drawn screen.
    Cost measure(const std::function<void()>& action, const std::function<bool()>& done) {
        const auto start = Clock::now();
        const double cpu = bench_support::threadCpuSeconds(), process = bench_support::processCpuSeconds();
        action();
        auto& activity = DispatchActivity::shared();
        while (Clock::now() - start < std::chrono::seconds(60)) {
            const uint64_t seen = activity.generation();
            DispatchMainLoop::drainReady();
            app->screen().renderIfNeeded();
            if (done() && !app->screen().needsRedraw()) break;
            if (!app->screen().needsRedraw())
                activity.waitForChange(seen, Clock::now() + std::chrono::milliseconds(5));
        }
        return {std::chrono::duration<double>(Clock::now() - start).count(),
                bench_support::threadCpuSeconds() - cpu, bench_support::processCpuSeconds() - process};
    }

    Cost openPicker(void (HomeScreen::*action)(Id)) {
        return measure([&] { ((*home).*action)(nullptr); },
                       [&] {
                           auto grid = this->grid();
                           return grid && !grid->indexPathsForVisibleItems().empty();
                       });
    }
    void backHome() {
        app->navigationController()->popToViewController(home, false);
        app->runUntilIdle();
    }
    // Thumbnails written, then all of them forgotten.
    void forgetThumbnails() {
        AssetImageLoader::waitForThumbnailWrites();
        fs::remove_all(app->homePath() + "/.cache/thumbnails");
        PHImageManager::defaultManager().forgetRecentImages();
    }

    std::shared_ptr<SelectImageScreen> picker() const {
        return std::dynamic_pointer_cast<SelectImageScreen>(app->topViewController());
    }
    std::shared_ptr<UICollectionView> grid() const {
        auto screen = picker();
        return screen ? screen->collectionviewSelectImage.lock() : nullptr;
    }

    std::unique_ptr<TestApp> app;
    std::shared_ptr<HomeScreen> home;
};

void report(benchmark::State& state, const Cost& cost, double& mainCpu) {
    state.SetIterationTime(cost.wall);
    mainCpu += cost.mainCpu;
}

std::string somePhoto(int photos) {
    return bench_library::library(photos) + "/roll0/IMG_0.jpg";
}

void BM_Anchor_TurboJpegEighthDecode(benchmark::State& state) {
    bench_support::timeTurboJpegDecode(state, somePhoto(kSmallLibrary), 8);
}

void openBenchmark(benchmark::State& state, bool warm) {
    PickerSession session(bench_library::kFullLibrary);
    if (!session.home) return state.SkipWithError("no home screen");
    double mainCpu = 0;
    size_t cells = 0;
    for (auto _ : state) {
        if (warm) {
            session.openPicker(&HomeScreen::btnImageToEdit);
            session.backHome();
        } else {
            session.forgetThumbnails();
        }
        const Cost cost = session.openPicker(&HomeScreen::btnImageToEdit);
        report(state, cost, mainCpu);
        cells = session.grid() ? session.grid()->visibleCells().size() : 0;
        session.backHome();
    }
    state.counters["main_cpu_ms"] = benchmark::Counter(mainCpu * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["visible_cells"] = double(cells);
}
void BM_OpenCold(benchmark::State& state) {
    openBenchmark(state, false);
}
void BM_OpenWarm(benchmark::State& state) {
    openBenchmark(state, true);
}

// The tail of a run of frames: the slowest, and how many missed a 60 Hz frame.
void reportFrames(benchmark::State& state, std::vector<double> frames, std::vector<double> cpus) {
    std::sort(frames.begin(), frames.end());
    std::sort(cpus.begin(), cpus.end());
    state.counters["p99_frame_ms"] = frames[frames.size() * 99 / 100];
    state.counters["max_frame_ms"] = frames.back();
    state.counters["p99_main_cpu_ms"] = cpus[cpus.size() * 99 / 100];
    state.counters["max_main_cpu_ms"] = cpus.back();
    state.counters["frames_over_16ms"] =
        double(std::count_if(frames.begin(), frames.end(), [](double ms) { return ms > 16; }));
}

// Down and back up the first rows once to fill the caches, then the same way again, timed frame
// by frame.
void BM_ScrollWarm(benchmark::State& state) {
    PickerSession session(kSmallLibrary);
    session.openPicker(&HomeScreen::btnImageToEdit);
    auto grid = session.grid();
    if (!grid) return state.SkipWithError("no grid");
    const double bottom = std::min(grid->maximumContentOffset().y, 40 * kNotchPoints);
    auto step = [&, y = 0.0, down = true]() mutable {
        y += down ? kNotchPoints : -kNotchPoints;
        if (y >= bottom || y <= 0) down = !down;
        y = std::clamp(y, 0.0, bottom);
        return y;
    };
    for (int i = 0; i < 80; ++i) {
        const double y = step();
        session.measure([&] { grid->setContentOffset(CGPointMake(0, y)); }, [] { return true; });
    }
    session.app->runUntilIdle();
    std::vector<double> frames, cpus;
    for (auto _ : state) {
        const double y = step();
        const Cost cost =
            session.measure([&] { grid->setContentOffset(CGPointMake(0, y)); }, [] { return true; });
        state.SetIterationTime(cost.wall);
        frames.push_back(cost.wall * 1e3);
        cpus.push_back(cost.mainCpu * 1e3);
    }
    reportFrames(state, frames, cpus);
}

// The yardstick for the frame figures: the same number of frames of fixed work (a plain loop
// about as long as a scrolling frame here). On a shared machine these stall now and then too.
void BM_Control_FixedWorkFrames(benchmark::State& state) {
    std::vector<double> frames, cpus;
    volatile double sink = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        const double cpu = bench_support::threadCpuSeconds();
        for (int i = 0; i < kControlLoopSteps; ++i)
            sink = sink + i * 0.5;
        const double wall = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(wall);
        frames.push_back(wall * 1e3);
        cpus.push_back((bench_support::threadCpuSeconds() - cpu) * 1e3);
    }
    reportFrames(state, frames, cpus);
}

void BM_TapToEditShown(benchmark::State& state) {
    PickerSession session(kSmallLibrary);
    double mainCpu = 0;
    for (auto _ : state) {
        session.openPicker(&HomeScreen::btnImageToEdit);
        auto grid = session.grid();
        auto cell = grid ? grid->cellForItemAtIndexPath(NSIndexPath(0, 0)) : nullptr;
        if (!cell) return state.SkipWithError("no cell");
        const Cost cost =
            session.measure([&] { grid->delegate()->didSelectItemAtIndexPath(grid, NSIndexPath(0, 0)); },
                            [&] {
                                auto edit =
                                    std::dynamic_pointer_cast<EditScreen>(session.app->topViewController());
                                return edit && edit->selectedImage->CGImage();
                            });
        report(state, cost, mainCpu);
        session.backHome();
    }
    state.counters["main_cpu_ms"] = benchmark::Counter(mainCpu * 1e3, benchmark::Counter::kAvgIterations);
}

void BM_CollageDone9(benchmark::State& state) {
    PickerSession session(kSmallLibrary);
    double mainCpu = 0, processCpu = 0, peak = 0, baseline = 0;
    session.openPicker(&HomeScreen::btnCollage);
    auto screen = session.picker();
    auto grid = session.grid();
    if (!screen || !grid) return state.SkipWithError("no picker");
    for (int item = 0; item < 9; ++item)
        grid->delegate()->didSelectItemAtIndexPath(grid, NSIndexPath(item, 0));
    session.app->runUntilIdle();
    auto done = screen->navigationItem()->rightBarButtonItem();
    for (auto _ : state) {
        state.PauseTiming();
        screen->arrOfSelectedImages.clear();
        session.app->runUntilIdle();
        baseline = bench_support::residentMegabytes();
        bench_support::resetPeakResident();
        state.ResumeTiming();
        const Cost cost = session.measure(
            [&] { done->sendAction(); },
            [&] { return !ProgressHUD::isVisible() && screen->arrOfSelectedImages.size() == 9; });
        report(state, cost, mainCpu);
        processCpu += cost.processCpu;
        peak = std::max(peak, bench_support::peakResidentMegabytes());
    }
    state.counters["main_cpu_ms"] = benchmark::Counter(mainCpu * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["process_cpu_ms"] =
        benchmark::Counter(processCpu * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["peak_MB"] = peak;
    state.counters["before_MB"] = baseline;
}

} // namespace

BENCHMARK(BM_Anchor_TurboJpegEighthDecode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenCold)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(BM_OpenWarm)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(BM_ScrollWarm)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(kFrames);
BENCHMARK(BM_Control_FixedWorkFrames)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(kFrames);
BENCHMARK(BM_TapToEditShown)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(7);
BENCHMARK(BM_CollageDone9)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK_MAIN();
