#pragma once

#include "platform/foundation/Result.h"
#include "platform/graphics/UIImage.h"
#include "platform/host/HostScreen.h"
#include "platform/host/SdlInputTranslator.h"
#include "platform/host/SdlMainQueueWakeup.h"

#include <SDL.h>
#include <functional>
#include <memory>
#include <optional>
#include <string>

// The desktop window: shows the application's screen, feeds it mouse, wheel and touch input, and runs
// the main queue. It sleeps in SDL until input arrives, the next main-queue deadline is due, or
// another thread queues main work; it redraws only when a view asked for it.
class SdlWindowHost {
public:
    // Opens the window on the display. The window is the screen scaled to fit the
    // display; windowScale overrides that (1 = 390 x 844). No display is an error, unless
    // SDL_VIDEODRIVER asks for a driver that draws into memory ("offscreen", "dummy").
    static Result<std::unique_ptr<SdlWindowHost>> create(std::optional<double> windowScale = std::nullopt);
    ~SdlWindowHost();
    SdlWindowHost(const SdlWindowHost&) = delete;
    SdlWindowHost& operator=(const SdlWindowHost&) = delete;

    // Runs until the window is closed or quit() is called; returns the exit status.
    int run();
    // One turn of the loop: main-queue work, a redraw if needed, then waiting at most
    // maxWaitMs (or until the next deadline, whichever is first) and handling what arrived.
    void runOnce(int maxWaitMs);
    void quit() { quitRequested_ = true; }

    // Where input goes, after translation to screen points.
    void setInputHandler(std::function<void(const HostInputEvent&)> handler) {
        inputHandler_ = std::move(handler);
    }

    // The picture the window system shows for the window (title bar, task switcher).
    bool setIcon(const UIImage& icon);

    SDL_Window* sdlWindow() const { return window_; }
    HostScreen& screen() { return screen_; }
    // What the window shows now, as a PNG of the backing store's size.
    Result<void> writeScreenshotPNG(const std::string& path);

private:
    SdlWindowHost(SDL_Window* window, SDL_Renderer* renderer, SDL_Texture* texture,
                  std::unique_ptr<SdlMainQueueWakeup> wakeup);

    void presentIfNeeded(bool force);
    int waitTimeoutMs(int maxWaitMs) const;
    void handle(const SDL_Event& event);

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    SDL_Texture* texture_;
    std::unique_ptr<SdlMainQueueWakeup> wakeup_;
    HostScreen screen_;
    SdlInputTranslator translator_;
    std::function<void(const HostInputEvent&)> inputHandler_;
    bool quitRequested_ = false;
    bool exposed_ = true;
};
