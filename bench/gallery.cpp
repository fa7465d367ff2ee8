// The gallery of saved works with 200 works of 4032 x 3024 (quality 1.0, as every editor saves
// them), through the headless host:
//   - open: from the My Work action until the first frame with the grid's cells is drawn: the
//     application's own works in a new process (verdicts and thumbnails from the desktop's
//     thumbnail cache, which the save wrote) and again in the same process; foreign files of the
//     same size that no thumbnail speaks for (each visible cell decodes its file at a reduced
//     scale); 5,000 small entries that are not pictures;
//   - frames: the whole grid scrolled from top to bottom, 24 points a frame, as in a new
//     process, beside as many frames redrawn without scrolling (what the machine's own noise
//     does to frames); the counters give percentiles, the slowest frame and how many took
//     more than 16 ms, in wall and in main-thread CPU time;
//   - delete: from "Yes" until the grid is drawn again without the work, one of 200.
// Anchors from the same run: a bare TurboJPEG decode of one work, whole and at 1/8. The CPU
// column is the main thread's own CPU time.
//
// Goals: own works opened under 400 ms, every scrolling frame under 16 ms, a delete under 50 ms.
//
// The works are made once into $TMPDIR/toonbooth-bench-gallery (about 4.5 GB) and reused.

#include "app/ApplicationClasses.h"
#include "app/HomeScreen.h"
#include "bench/support/Anchors.h"
#include "bench/support/ProcessMeasures.h"
#include "common/CollectionViewCell.h"
#include "platform/dispatch/DispatchActivity.h"
#include "platform/dispatch/MainLoop.h"
#include "platform/foundation/FileManager.h"
#include "platform/graphics/ImageFileCache.h"
#include "platform/graphics/ImageFileLoader.h"
#include "platform/testing/TestApp.h"
#include "tests/support/TestData.h"
#include "works/HistoryScreen.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

constexpr int kWorks = 200;
constexpr int kCrowd = 5000;
constexpr size_t kWidth = 4032, kHeight = 3024;
constexpr int64_t kFirstSecond = 1700000000;

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::string workName(int index) {
    return "img_" + std::to_string(kFirstSecond + index) + ".jpg";
}

// <root>/data and <root>/cache stand for XDG_DATA_HOME and XDG_CACHE_HOME.
struct Library {
    fs::path root = fs::temp_directory_path() / "toonbooth-bench-gallery";
    fs::path works() const { return root / "data/toonbooth/Documents/MyWork"; }
    fs::path foreign() const { return root / "foreign/toonbooth/Documents/MyWork"; }
    fs::path crowd() const { return root / "crowd/toonbooth/Documents/MyWork"; }
    fs::path thumbnails() const { return root / "cache/thumbnails"; }

    // Made once: each work written as writeWorkFile writes it, atomically, then remembered
    // from the picture in memory (its thumbnail into the desktop's cache).
    Library() {
        if (fs::exists(root / ".complete")) return;
        fs::remove_all(root);
        for (const fs::path& folder : {works(), foreign(), crowd()})
            fs::create_directories(folder);
        const auto picture = UIImage::imageWithCGImage(test_data::grainyPhoto(kWidth, kHeight));
        const auto jpeg = *UIImageJPEGRepresentation(picture, 1.0);
        const ImageFileLoader loader(ImageFileCache::shared(), ThumbnailCache(thumbnails().string()));
        for (int i = 0; i < kWorks; ++i) {
            const std::string path = (works() / workName(i)).string();
            (void)FileManager::defaultManager().writeFileAtomically(path, jpeg);
            loader.rememberWrittenPicture(path, picture);
            // The same file under another name: no thumbnail speaks for that one.
            fs::create_hard_link(path, foreign() / workName(i));
        }
        const std::string junk(1024, 'x');
        for (int i = 0; i < kCrowd; ++i)
            std::ofstream(crowd() / ("entry_" + std::to_string(i))) << junk;
        ThumbnailCache::waitForPendingStores();
        std::ofstream(root / ".complete") << jpeg.size();
        ImageFileCache::shared().clear();
    }
};

const Library& library() {
    static const Library instance;
    return instance;
}

// The application at its home screen, its Documents folder (and with it MyWork) where the bench
// says, its cache folder (and with it the thumbnails) too.
class Session {
public:
    Session(const fs::path& documents, const fs::path& cache) {
        registerApplicationClasses();
        app = std::make_unique<TestApp>(TestAppOptions{
            .privacyAnswer = true, .documentsPath = documents.string(), .cachePath = cache.string()});
        app->advance(1.5);
        home = std::dynamic_pointer_cast<HomeScreen>(app->topViewController());
    }

    // My Work until a frame with the grid's cells is drawn, driven as the window's loop does.
    std::shared_ptr<HistoryScreen> open() {
        home->btnMyWork(nullptr);
        auto gallery = std::dynamic_pointer_cast<HistoryScreen>(app->topViewController());
        const auto until = Clock::now() + std::chrono::seconds(20);
        for (;;) {
            const uint64_t seen = DispatchActivity::shared().generation();
            const bool ran = DispatchMainLoop::drainReady();
            const bool drew = app->screen().renderIfNeeded();
            if (drew && !gallery->collectionViewHistory.lock()->visibleCells().empty()) return gallery;
            if (!ran && !drew && !DispatchActivity::shared().waitForChange(seen, until)) return nullptr;
        }
    }
    void back() {
        app->tap(app->controlWithAction("btnBack:"));
        app->advance(1.0);
    }
    // One turn of the window's loop: queued work, then the frame.
    void frame() {
        DispatchMainLoop::drainReady();
        app->screen().setNeedsRedraw();
        app->screen().renderIfNeeded();
    }

    std::unique_ptr<TestApp> app;
    std::shared_ptr<HomeScreen> home;
};

void BM_Anchor_TurboJpegDecode(benchmark::State& state, int denominator) {
    bench_support::timeTurboJpegDecode(state, (library().works() / workName(0)).string(), denominator);
}

// Opens the gallery of the folder once per iteration; fresh: as a new process would.
void openGallery(benchmark::State& state, const fs::path& data, bool fresh, bool ownThumbnails,
                 size_t count) {
    library();
    const fs::path emptyCache =
        fs::temp_directory_path() / ("toonbooth-bench-nocache-" + std::to_string(::getpid()));
    Session session(data.parent_path(), ownThumbnails ? library().root / "cache" : emptyCache);
    ImageFileCache::shared().clear();
    if (!fresh && session.open()) session.back();
    for (auto _ : state) {
        state.PauseTiming();
        if (fresh) ImageFileCache::shared().clear();
        fs::remove_all(emptyCache);
        state.ResumeTiming();
        auto gallery = session.open();
        state.PauseTiming();
        if (!gallery || gallery->arrOfPhotoUrls.size() != count)
            return state.SkipWithError("the gallery did not open");
        ThumbnailCache::waitForPendingStores();
        session.back();
        state.ResumeTiming();
    }
    fs::remove_all(emptyCache);
}

void BM_OpenOwnWorks_NewProcess(benchmark::State& state) {
    openGallery(state, library().works(), true, true, kWorks);
}
void BM_OpenOwnWorks_Again(benchmark::State& state) {
    openGallery(state, library().works(), false, true, kWorks);
}
void BM_OpenForeignFiles_NoThumbnails(benchmark::State& state) {
    openGallery(state, library().foreign(), true, false, kWorks);
}
void BM_Open5000Entries_NoPictures(benchmark::State& state) {
    openGallery(state, library().crowd(), true, false, kCrowd);
}

// The whole grid, top to bottom, as in a new process; one iteration is one pass. Still: as
// many frames of the top of the grid, redrawn alike: what the machine alone does to frames.
void BM_Frames(benchmark::State& state, bool scroll) {
    Session session(library().works().parent_path(), library().root / "cache");
    std::vector<double> frames, cpuFrames;
    for (auto _ : state) {
        state.PauseTiming();
        ImageFileCache::shared().clear();
        auto gallery = session.open();
        if (!gallery) return state.SkipWithError("the gallery did not open");
        auto grid = gallery->collectionViewHistory.lock();
        const double bottom = grid->contentSize().height - grid->bounds().size.height;
        state.ResumeTiming();
        for (double offset = 24; offset < bottom + 24; offset += 24) {
            const auto start = Clock::now();
            const double cpu = bench_support::threadCpuSeconds();
            if (scroll) grid->setContentOffset(CGPointMake(0, std::min(offset, bottom)));
            session.frame();
            frames.push_back(millisecondsSince(start));
            cpuFrames.push_back((bench_support::threadCpuSeconds() - cpu) * 1e3);
        }
        state.PauseTiming();
        session.back();
        state.ResumeTiming();
    }
    for (auto* series : {&frames, &cpuFrames})
        std::sort(series->begin(), series->end());
    const auto at = [](const std::vector<double>& sorted, double q) {
        return sorted[size_t(q * double(sorted.size() - 1))];
    };
    const auto over16 = [](const std::vector<double>& sorted) {
        return double(sorted.end() - std::upper_bound(sorted.begin(), sorted.end(), 16.0));
    };
    state.counters["frames"] = double(frames.size());
    state.counters["median_ms"] = at(frames, 0.5);
    state.counters["p99_ms"] = at(frames, 0.99);
    state.counters["max_ms"] = frames.back();
    state.counters["over_16ms"] = over16(frames);
    state.counters["cpu_p99_ms"] = at(cpuFrames, 0.99);
    state.counters["cpu_max_ms"] = cpuFrames.back();
    state.counters["cpu_over_16ms"] = over16(cpuFrames);
}

// "Yes" on the confirmation of the first of 201 works, until the grid is drawn again.
void BM_DeleteOneOf200(benchmark::State& state) {
    Session session(library().works().parent_path(), library().root / "cache");
    const std::string extra = (library().works() / workName(kWorks)).string();
    const auto bytes =
        *FileManager::defaultManager().readFile((library().works() / workName(0)).string(), 64u << 20);
    for (auto _ : state) {
        state.PauseTiming();
        (void)FileManager::defaultManager().writeFileAtomically(extra, bytes);
        auto gallery = session.open();
        if (!gallery || gallery->arrOfPhotoUrls.size() != kWorks + 1)
            return state.SkipWithError("no gallery");
        auto cell = std::dynamic_pointer_cast<CollectionViewCell>(
            gallery->collectionViewHistory.lock()->cellForItemAtIndexPath({0, 0}));
        session.app->tap(cell->btnDelete.lock());
        session.app->advance(0.5);
        state.ResumeTiming();
        session.app->tapAlertAction("Yes"); // runs until idle and draws
        state.PauseTiming();
        if (gallery->arrOfPhotoUrls.size() != kWorks || fs::exists(extra))
            return state.SkipWithError("not deleted");
        session.back();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK_CAPTURE(BM_Anchor_TurboJpegDecode, Whole, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Anchor_TurboJpegDecode, Eighth, 8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenOwnWorks_NewProcess)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_OpenOwnWorks_Again)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_OpenForeignFiles_NoThumbnails)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_Open5000Entries_NoPictures)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(BM_Frames, ScrollOwnWorks, true)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_Frames, Still, false)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DeleteOneOf200)->Unit(benchmark::kMillisecond)->Iterations(15);

BENCHMARK_MAIN();
