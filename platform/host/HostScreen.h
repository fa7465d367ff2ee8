#pragma once

#include "platform/foundation/Result.h"
#include "platform/graphics/CGGeometry.h"

#include <atomic>
#include <cairo.h>
#include <cstdint>
#include <memory>
#include <string>

class UIApplication;
class UIWindow;

// The surface as a PNG file at path.
Result<void> writeSurfacePNG(cairo_surface_t* surface, const std::string& path);

// The backing store of the screen (points x scale pixels, Cairo ARGB32) and the knowledge
// of whether it is out of date. Both hosts draw the key window of the application they show
// through it; the window host then copies the pixels to its texture, the headless host hands
// them to tests.
class HostScreen {
public:
    HostScreen(CGSize points, double scale);
    ~HostScreen();
    HostScreen(const HostScreen&) = delete;
    HostScreen& operator=(const HostScreen&) = delete;

    // Shows the application's key window from now on and takes its windows' redraw requests.
    void show(const std::shared_ptr<UIApplication>& application);
    void setNeedsRedraw() { dirty_->store(true); }
    bool needsRedraw() const { return dirty_->load(); }

    // Redraws the key window when something asked for it; returns whether it drew.
    bool renderIfNeeded();
    // Draws the key window now (black where no window is shown).
    void render();

    CGSize points() const { return points_; }
    double scale() const { return scale_; }
    int pixelWidth() const { return cairo_image_surface_get_width(surface_); }
    int pixelHeight() const { return cairo_image_surface_get_height(surface_); }
    int stride() const { return cairo_image_surface_get_stride(surface_); }
    // Memory B G R A per pixel (premultiplied), rows stride() apart.
    const uint8_t* pixels() const;
    cairo_surface_t* surface() const { return surface_; }

    Result<void> writePNG(const std::string& path) const;

private:
    std::shared_ptr<UIWindow> keyWindow() const;

    CGSize points_;
    double scale_;
    cairo_surface_t* surface_;
    std::weak_ptr<UIApplication> application_;
    // Shared with the application's redraw handler, which may outlive this screen.
    std::shared_ptr<std::atomic<bool>> dirty_ = std::make_shared<std::atomic<bool>>(true);
};
