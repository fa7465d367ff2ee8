// Redraw cost of the application's screen and the idle window's appetite for CPU.
//
//   bench_ui_redraw --benchmark_filter=FullRedraw|CollectionScroll
//   bench_ui_redraw --benchmark_filter=IdleWindow   (starts its own Xvfb when DISPLAY is unset)
//   bench_ui_redraw --benchmark_filter=PictureShown  (a new picture's first frame, and its redraw)
//   TOONBOOTH_BENCH_PNG=/tmp/bench writes the last frames as /tmp/bench-redraw.png and -scroll.png.
//
// Goals: a full redraw under 8 ms; an idle window under 1 % of one core.

#include "bench/support/ProcessMeasures.h"
#include "bench/support/UnseenCopy.h"
#include "platform/dispatch/MainLoop.h"
#include "platform/graphics/UIGraphics.h"
#include "platform/graphics/UIImage.h"
#include "platform/graphics/UprightDrawing.h"
#include "platform/host/HostScreen.h"
#include "platform/host/SdlWindowHost.h"
#include "platform/testing/XvfbServer.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/app/UIWindow.h"
#include "platform/ui/collection/UICollectionView.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIScreen.h"
#include "tests/support/TestData.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <unistd.h>

namespace {

// A 300 x 300 photo-like picture: a gradient with a disc, drawn once and shared.
std::shared_ptr<UIImage> samplePicture(int seed) {
    UIGraphicsBeginImageContextWithOptions(CGSizeMake(150, 150), true, 2);
    cairo_t* cr = UIGraphicsGetCurrentContext()->cairo();
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, 150, 150);
    cairo_pattern_add_color_stop_rgb(gradient, 0, 0.2 + 0.05 * (seed % 10), 0.4, 0.8);
    cairo_pattern_add_color_stop_rgb(gradient, 1, 0.9, 0.6, 0.2 + 0.05 * (seed % 7));
    cairo_set_source(cr, gradient);
    cairo_paint(cr);
    cairo_pattern_destroy(gradient);
    cairo_arc(cr, 75, 75, 40, 0, 6.3);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    auto image = UIGraphicsGetImageFromCurrentImageContext();
    UIGraphicsEndImageContext();
    return image;
}

// An application of the benchmark's own with a white key window.
struct Stage {
    Stage() {
        UIApplication::setSharedApplication(application);
        window->setBackgroundColor(UIColor::whiteColor());
        window->makeKeyAndVisible();
    }
    // The phone screen showing the application.
    std::unique_ptr<HostScreen> makeScreen() const {
        auto screen = std::make_unique<HostScreen>(UIScreen::mainScreen()->bounds().size,
                                                   UIScreen::mainScreen()->scale());
        screen->show(application);
        return screen;
    }

    std::shared_ptr<UIApplication> application = std::make_shared<UIApplication>();
    std::shared_ptr<UIWindow> window = UIWindow::make();
};

// 30 image tiles with 30 captions: 60 views on a 390 x 844 screen.
void BM_FullRedraw(benchmark::State& state) {
    Stage stage;
    auto& window = stage.window;
    for (int i = 0; i < 30; ++i) {
        const double x = 8 + (i % 5) * 76, y = 8 + (i / 5) * 138;
        auto image = UIImageView::make(CGRectMake(x, y, 70, 100));
        image->setImage(samplePicture(i));
        image->setContentMode(UIViewContentMode::ScaleAspectFill);
        image->setClipsToBounds(true);
        image->layer().setCornerRadius(8);
        window->addSubview(image);
        auto caption = UILabel::make(CGRectMake(x, y + 104, 70, 24));
        caption->setText("Photo " + std::to_string(i + 1));
        caption->setTextAlignment(NSTextAlignment::Center);
        window->addSubview(caption);
    }
    auto screen = stage.makeScreen();
    screen->render(); // warm caches: the first frame decodes and lays out once
    for (auto _ : state)
        screen->render();
    if (const char* path = std::getenv("TOONBOOTH_BENCH_PNG"))
        if (auto written = screen->writePNG(std::string(path) + "-redraw.png"); !written)
            state.SkipWithError(written.error().localizedDescription.c_str());
    state.counters["views"] = static_cast<double>(window->subviews().size());
}
BENCHMARK(BM_FullRedraw)->Unit(benchmark::kMillisecond);

// One image view of the given frame showing picture; each iteration shows it as a new image
// (first frame) or redraws the one shown (the cache's hit path).
void showPicture(benchmark::State& state, const std::shared_ptr<UIImage>& picture, CGRect frame,
                 UIViewContentMode mode, bool firstFrame) {
    Stage stage;
    auto imageView = UIImageView::make(frame);
    imageView->setContentMode(mode);
    imageView->setClipsToBounds(true);
    imageView->setImage(picture);
    stage.window->addSubview(imageView);
    auto screen = stage.makeScreen();
    screen->render();
    for (auto _ : state) {
        if (firstFrame) {
            state.PauseTiming();
            imageView->setImage(bench_support::unseenCopy(*picture));
            state.ResumeTiming();
        }
        screen->render();
    }
    if (const char* path = std::getenv("TOONBOOTH_BENCH_PNG")) {
        if (auto written = screen->writePNG(std::string(path) + "-picture.png"); !written)
            state.SkipWithError(written.error().localizedDescription.c_str());
    }
}

// A camera-sized photo (4032 x 3024) as the editor shows it: 390 x 690 points, aspect fit.
const std::shared_ptr<UIImage>& cameraPhoto() {
    static const auto photo = UIImage::imageWithCGImage(drawUpright(
        *test_data::orientationPhoto("Landscape_1")->CGImage(), UIImageOrientation::Up, 4032, 3024));
    return photo;
}

void BM_CameraPictureShownFirst(benchmark::State& state) {
    showPicture(state, cameraPhoto(), CGRectMake(0, 44, 390, 690), UIViewContentMode::ScaleAspectFit, true);
}
BENCHMARK(BM_CameraPictureShownFirst)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CameraPictureShownAgain(benchmark::State& state) {
    showPicture(state, cameraPhoto(), CGRectMake(0, 44, 390, 690), UIViewContentMode::ScaleAspectFit, false);
}
BENCHMARK(BM_CameraPictureShownAgain)->Unit(benchmark::kMillisecond)->UseRealTime();

// A 300 x 300 picture in a 70 x 100 tile, aspect fill, as the full redraw shows them.
void BM_SmallPictureShownFirst(benchmark::State& state) {
    showPicture(state, samplePicture(3), CGRectMake(8, 8, 70, 100), UIViewContentMode::ScaleAspectFill, true);
}
BENCHMARK(BM_SmallPictureShownFirst)->Unit(benchmark::kMillisecond)->UseRealTime();

constexpr double kThumbnailSide = 122; // three columns with the default spacing

class PictureSource : public UICollectionViewDataSource {
public:
    int numberOfItemsInSection(const std::shared_ptr<UICollectionView>&, int) override { return 1000; }
    std::shared_ptr<UICollectionViewCell>
    cellForItemAtIndexPath(const std::shared_ptr<UICollectionView>& view,
                           const NSIndexPath& indexPath) override {
        auto cell = view->dequeueReusableCellWithReuseIdentifier("Cell", indexPath);
        auto image = std::dynamic_pointer_cast<UIImageView>(cell->contentView()->viewWithTag(1));
        if (!image) {
            image = UIImageView::make(CGRectMake(0, 0, kThumbnailSide, kThumbnailSide));
            image->setTag(1);
            image->setContentMode(UIViewContentMode::ScaleAspectFill);
            image->setClipsToBounds(true);
            cell->contentView()->addSubview(image);
        }
        image->setImage(pictures[indexPath.item() % pictures.size()]);
        return cell;
    }
    std::vector<std::shared_ptr<UIImage>> pictures;
};

// One frame per step of 12 points through a grid of 1,000 thumbnails.
void BM_CollectionScroll(benchmark::State& state) {
    Stage stage;
    auto& window = stage.window;
    auto source = std::make_shared<PictureSource>();
    for (int i = 0; i < 12; ++i)
        source->pictures.push_back(samplePicture(i));
    auto grid = UICollectionView::make(window->bounds());
    grid->collectionViewLayout()->setItemSize(CGSizeMake(kThumbnailSide, kThumbnailSide));
    grid->registerCellFactory("Cell", [] { return std::make_shared<UICollectionViewCell>(); });
    grid->setDataSource(source);
    window->addSubview(grid);
    auto screen = stage.makeScreen();
    double offset = 0;
    for (auto _ : state) {
        offset += 12;
        if (offset > 40000) offset = 0;
        grid->setContentOffset(CGPointMake(0, offset));
        DispatchMainLoop::drainReady(); // one turn of the host loop: queued layout work, then the frame
        screen->setNeedsRedraw();
        screen->renderIfNeeded(); // lays the grid out, then draws
    }
    if (const char* path = std::getenv("TOONBOOTH_BENCH_PNG"))
        if (auto written = screen->writePNG(std::string(path) + "-scroll.png"); !written)
            state.SkipWithError(written.error().localizedDescription.c_str());
}
BENCHMARK(BM_CollectionScroll)->Unit(benchmark::kMillisecond);

// The window shown and left alone for five seconds; CPU time of the whole process (SDL's
// threads included).
void BM_IdleWindow(benchmark::State& state) {
    std::unique_ptr<XvfbServer> xvfb;
    if (!std::getenv("DISPLAY")) {
        xvfb = XvfbServer::start();
        if (!xvfb) return state.SkipWithError("needs a display or Xvfb");
        setenv("DISPLAY", xvfb->display().c_str(), 1);
    }
    Stage stage;
    auto label = UILabel::make(CGRectMake(20, 400, 350, 40));
    label->setText("Idle");
    stage.window->addSubview(label);
    auto created = SdlWindowHost::create(1.0);
    if (!created) return state.SkipWithError(created.error().localizedDescription.c_str());
    auto host = std::move(created).value();
    host->screen().show(stage.application);
    for (auto _ : state) {
        host->runOnce(100); // the first frame
        const double cpuBefore = bench_support::processCpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() - start < std::chrono::seconds(5))
            host->runOnce(1000);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.counters["cpu_percent"] = 100.0 * (bench_support::processCpuSeconds() - cpuBefore) / seconds;
    }
    host.reset();
    if (xvfb) unsetenv("DISPLAY");
}
BENCHMARK(BM_IdleWindow)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
