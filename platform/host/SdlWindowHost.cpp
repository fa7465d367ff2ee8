#include "platform/host/SdlWindowHost.h"

#include "platform/dispatch/DispatchClock.h"
#include "platform/dispatch/MainLoop.h"
#include "platform/host/SdlWindowIcon.h"
#include "platform/ui/views/UIScreen.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace {

// Room for the title bar and the desktop's panels.
constexpr int kDisplayMargin = 48;

constexpr const char* kNoDisplay = "no display (neither DISPLAY nor WAYLAND_DISPLAY leads to one)";

bool displayNamed() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = std::getenv(name); value && *value) return true;
    return false;
}

// Drivers that draw into memory: SDL picks them by itself when no display is reachable.
bool drawsIntoMemory(const char* driver) {
    return driver && (SDL_strcasecmp(driver, "offscreen") == 0 || SDL_strcasecmp(driver, "dummy") == 0);
}

// Whether SDL_VIDEODRIVER (a comma-separated list) names the driver.
bool driverRequested(const char* driver) {
    const char* hint = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (!hint || !driver) return false;
    std::string_view list(hint);
    while (!list.empty()) {
        const size_t comma = std::min(list.find(','), list.size());
        const std::string name(list.substr(0, comma));
        if (SDL_strcasecmp(name.c_str(), driver) == 0) return true;
        list.remove_prefix(std::min(comma + 1, list.size()));
    }
    return false;
}

double fittingScale(CGSize points) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) return 1.0;
    const double byHeight = (usable.h - kDisplayMargin) / points.height;
    const double byWidth = (usable.w - kDisplayMargin) / points.width;
    return std::clamp(std::min(byHeight, byWidth), 0.25, 1.0);
}

} // namespace

Result<std::unique_ptr<SdlWindowHost>> SdlWindowHost::create(std::optional<double> windowScale) {
    // Nobody would see a window drawn into memory: without a display, only SDL_VIDEODRIVER
    // asking for such a driver lets the window open. Asking SDL first would also have its
    // drivers print their own complaints.
    const bool driverChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    if (!driverChosen && !displayNamed()) return NSError{kNoDisplay};
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return NSError{SDL_GetError()};
    auto fail = [](std::string error) -> Result<std::unique_ptr<SdlWindowHost>> {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return NSError{std::move(error)};
    };
    const char* driver = SDL_GetCurrentVideoDriver();
    if (drawsIntoMemory(driver) && !driverRequested(driver)) return fail(kNoDisplay);
    auto wakeup = SdlMainQueueWakeup::create();
    if (!wakeup) return fail("no SDL user event left for main-queue wake-ups");

    const auto screen = UIScreen::mainScreen();
    const CGSize points = screen->bounds().size;
    const double scale = windowScale.value_or(fittingScale(points));
    SDL_Window* window =
        SDL_CreateWindow("Toonbooth", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         static_cast<int>(std::lround(points.width * scale)),
                         static_cast<int>(std::lround(points.height * scale)), SDL_WINDOW_SHOWN);
    if (!window) return fail(SDL_GetError());
    // The backing store is twice the window's size or more: smooth it when scaling down.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        std::string error = SDL_GetError();
        SDL_DestroyWindow(window);
        return fail(error);
    }
    const int pixelWidth = static_cast<int>(std::lround(points.width * screen->scale()));
    const int pixelHeight = static_cast<int>(std::lround(points.height * screen->scale()));
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                             pixelWidth, pixelHeight);
    if (!texture) {
        std::string error = SDL_GetError();
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        return fail(error);
    }
    return std::unique_ptr<SdlWindowHost>(new SdlWindowHost(window, renderer, texture, std::move(wakeup)));
}

SdlWindowHost::SdlWindowHost(SDL_Window* window, SDL_Renderer* renderer, SDL_Texture* texture,
                             std::unique_ptr<SdlMainQueueWakeup> wakeup)
    : window_(window), renderer_(renderer), texture_(texture), wakeup_(std::move(wakeup)),
      screen_(UIScreen::mainScreen()->bounds().size, UIScreen::mainScreen()->scale()),
      translator_(CGSizeZero, UIScreen::mainScreen()->bounds().size) {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    translator_.setWindowSize(CGSizeMake(width, height));
    DispatchMainLoop::setWakeHandler([wakeup = wakeup_.get()] { wakeup->wake(); });
}

SdlWindowHost::~SdlWindowHost() {
    DispatchMainLoop::setWakeHandler(nullptr);
    SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

int SdlWindowHost::run() {
    while (!quitRequested_)
        runOnce(-1);
    return 0;
}

void SdlWindowHost::runOnce(int maxWaitMs) {
    DispatchMainLoop::drainReady();
    presentIfNeeded(false);
    SDL_Event event;
    if (!SDL_WaitEventTimeout(&event, waitTimeoutMs(maxWaitMs))) return;
    handle(event);
    while (SDL_PollEvent(&event))
        handle(event);
}

int SdlWindowHost::waitTimeoutMs(int maxWaitMs) const {
    auto deadline = DispatchMainLoop::nextDeadlineNanos();
    if (!deadline) return maxWaitMs;
    const int64_t remaining = *deadline - DispatchClock::current()->monotonicNanos();
    // Round up: waking a little early would only find nothing due and wait again.
    const int64_t ms = std::max<int64_t>(0, (remaining + 999'999) / 1'000'000);
    const int capped = static_cast<int>(std::min<int64_t>(ms, INT32_MAX));
    return maxWaitMs < 0 ? capped : std::min(capped, maxWaitMs);
}

void SdlWindowHost::presentIfNeeded(bool force) {
    const bool drew = screen_.renderIfNeeded();
    if (!drew && !force) return;
    SDL_UpdateTexture(texture_, nullptr, screen_.pixels(), screen_.stride());
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

void SdlWindowHost::handle(const SDL_Event& event) {
    if (wakeup_->takeIfWakeEvent(event)) return;
    if (event.type == SDL_QUIT) {
        quitRequested_ = true;
        return;
    }
    if (event.type == SDL_WINDOWEVENT) {
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            translator_.setWindowSize(CGSizeMake(event.window.data1, event.window.data2));
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
            event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            presentIfNeeded(true);
        return;
    }
    for (const auto& input : translator_.translate(event, SDL_GetModState()))
        if (inputHandler_) inputHandler_(input);
}

bool SdlWindowHost::setIcon(const UIImage& icon) {
    auto surface = makeSdlIconSurface(icon.CGImage());
    if (!surface) return false;
    SDL_SetWindowIcon(window_, surface.get());
    return true;
}

Result<void> SdlWindowHost::writeScreenshotPNG(const std::string& path) {
    screen_.renderIfNeeded();
    SDL_UpdateTexture(texture_, nullptr, screen_.pixels(), screen_.stride());
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    cairo_surface_t* shot = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_surface_flush(shot);
    // Read before presenting: after a present the back buffer's content is undefined.
    const bool read =
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, cairo_image_surface_get_data(shot),
                             cairo_image_surface_get_stride(shot)) == 0;
    cairo_surface_mark_dirty(shot);
    SDL_RenderPresent(renderer_);
    Result<void> written = read ? writeSurfacePNG(shot, path)
                                : NSError{std::string("The window couldn’t be read: ") + SDL_GetError()};
    cairo_surface_destroy(shot);
    return written;
}
