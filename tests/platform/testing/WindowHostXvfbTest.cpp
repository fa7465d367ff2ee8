#include "HostTestScreen.h"
#include "platform/dispatch/MainLoop.h"
#include "platform/foundation/Bundle.h"
#include "platform/host/HostInputRouter.h"
#include "platform/host/HostServices.h"
#include "platform/host/SdlWindowHost.h"
#include "platform/testing/TestEnvironment.h"
#include "platform/testing/XvfbServer.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/app/UIApplicationLauncher.h"
#include "platform/ui/app/UIWindow.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/views/FontRegistry.h"
#include "tests/support/ScopedEnvironment.h"

#include <chrono>
#include <gtest/gtest.h>
#include <set>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

extern char** environ;

namespace {

// SDL's X11 session keeps connection state (dbus, client libraries it loads and unloads) until the
// process ends, and the leak checker cannot name those frames: this test's allocations are left out
// of its count. The same views, queues and launch run leak-checked in the headless tests.
struct WindowSystemAllocations {
#if defined(__SANITIZE_ADDRESS__)
    WindowSystemAllocations() {
        __lsan_disable();
    }
    ~WindowSystemAllocations() {
        __lsan_enable();
    }
#endif
};

// The real window under a private X server, driven by xdotool as a person's mouse would be.
class WindowHostXvfbTest : public ::testing::Test {
protected:
    WindowSystemAllocations windowSystem;
    ScopedEnvironment variables;
    void SetUp() override {
        if (!XvfbServer::isInstalled() || !onPath("xdotool")) GTEST_SKIP() << "needs Xvfb and xdotool";
        xvfb = XvfbServer::start(1024, 1024);
        ASSERT_TRUE(xvfb) << "Xvfb did not start";
        variables.set("DISPLAY", xvfb->display());
        variables.set("SDL_VIDEODRIVER", "x11");
        registerHostTestClasses();
        Bundle::setMainBundlePath(hostTestBundlePath());
        FontRegistry::useOnlyRegisteredFonts();

        auto created = SdlWindowHost::create(1.0);
        ASSERT_TRUE(created) << created.error().localizedDescription;
        host = std::move(created).value();
        // As UIApplicationMain does, with the folders of a temporary home.
        UIApplication::setSharedApplication(application);
        host->screen().show(application);
        HostServices::install(*application);
        auto launched = UIApplicationLauncher::launch(application, "HostTestAppDelegate");
        ASSERT_TRUE(launched) << launched.error().localizedDescription;
        host->setInputHandler([this](const HostInputEvent& event) { router.deliver(event); });
        pump(std::chrono::milliseconds(500));
    }

    void TearDown() override {
        DispatchMainLoop::discardPendingForTesting();
        host.reset();
        xvfb.reset();
    }

    static bool onPath(const std::string& tool) {
        for (const char* folder : {"/usr/bin/", "/usr/local/bin/", "/bin/"})
            if (access((folder + tool).c_str(), X_OK) == 0) return true;
        return false;
    }

    void pump(std::chrono::milliseconds duration) {
        const auto end = std::chrono::steady_clock::now() + duration;
        while (std::chrono::steady_clock::now() < end)
            host->runOnce(20);
    }

    // Runs xdotool with the arguments (no shell), then lets the window take the events.
    void xdotool(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), "xdotool");
        std::vector<char*> argv;
        for (auto& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        pid_t pid = 0;
        ASSERT_EQ(posix_spawnp(&pid, "xdotool", nullptr, nullptr, argv.data(), environ), 0);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "xdotool failed";
        pump(std::chrono::milliseconds(300));
    }

    // The view's centre in the X screen's pixels (the window shows one point per pixel).
    std::pair<std::string, std::string> screenPoint(const std::shared_ptr<UIView>& view, CGPoint inView) {
        int x = 0, y = 0;
        SDL_GetWindowPosition(host->sdlWindow(), &x, &y);
        const CGPoint p = view->convertPointToView(inView, nullptr);
        return {std::to_string(x + static_cast<int>(p.x)), std::to_string(y + static_cast<int>(p.y))};
    }
    std::pair<std::string, std::string> screenCenter(const std::shared_ptr<UIView>& view) {
        const CGRect b = view->bounds();
        return screenPoint(view, CGPointMake(CGRectGetMidX(b), CGRectGetMidY(b)));
    }

    std::shared_ptr<HostTestScreen> screen() const {
        auto navigation =
            std::dynamic_pointer_cast<UINavigationController>(application->keyWindow()->rootViewController());
        return std::dynamic_pointer_cast<HostTestScreen>(navigation->topViewController());
    }

    std::unique_ptr<XvfbServer> xvfb;
    TestEnvironment environment;
    std::shared_ptr<UIApplication> application = std::make_shared<UIApplication>(environment.container());
    std::unique_ptr<SdlWindowHost> host;
    HostInputRouter router{application};
};

TEST_F(WindowHostXvfbTest, ShowsTheStoryboardAndTakesMouseInput) {
    const std::string before = "/tmp/toonbooth-window-before.png";
    ASSERT_TRUE(host->writeScreenshotPNG(before));
    cairo_surface_t* shot = cairo_image_surface_create_from_png(before.c_str());
    ASSERT_EQ(cairo_surface_status(shot), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(shot), 390);
    EXPECT_EQ(cairo_image_surface_get_height(shot), 844);
    std::set<uint32_t> colours;
    const uint8_t* data = cairo_image_surface_get_data(shot);
    for (int y = 0; y < 844; y += 4)
        for (int x = 0; x < 390; x += 4)
            colours.insert(
                *reinterpret_cast<const uint32_t*>(data + y * cairo_image_surface_get_stride(shot) + x * 4));
    cairo_surface_destroy(shot);
    EXPECT_GT(colours.size(), 20u) << "a blank window";

    auto app = screen();
    ASSERT_TRUE(app);
    auto button = [&] {
        for (const auto& view : app->view()->subviews())
            if (view->accessibilityIdentifier() == "tap") return view;
        return std::shared_ptr<UIView>();
    }();
    ASSERT_TRUE(button);
    auto [bx, by] = screenCenter(button);
    xdotool({"mousemove", bx, by, "click", "1"});
    xdotool({"click", "1"});
    EXPECT_EQ(app->taps, 2);
    EXPECT_EQ(app->lblCount.lock()->text(), "Taps: 2");

    // Every position is taken before the drag: the dot moves under the pointer.
    auto dot = app->viewDot.lock();
    std::vector<std::pair<std::string, std::string>> path;
    for (int step = 0; step <= 5; ++step)
        path.push_back(screenPoint(dot, CGPointMake(40 + 10 * step, 40 + 6 * step)));
    xdotool({"mousemove", path[0].first, path[0].second, "mousedown", "1"});
    for (size_t step = 1; step < path.size(); ++step)
        xdotool({"mousemove", path[step].first, path[step].second});
    xdotool({"mouseup", "1"});
    EXPECT_NEAR(app->dotOffset.x, 50, 1) << "the drag moved the dot";
    EXPECT_NEAR(app->dotOffset.y, 30, 1);

    auto [cx, cy] = screenCenter(app->viewCanvas.lock());
    xdotool({"mousemove", cx, cy, "click", "4", "click", "4"});
    pump(std::chrono::milliseconds(500));
    EXPECT_NEAR(app->scale, 1.21, 1e-6) << "two wheel notches pinch";

    ASSERT_TRUE(host->writeScreenshotPNG("/tmp/toonbooth-window-after.png"));
}

} // namespace
