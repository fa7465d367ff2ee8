#pragma once

#include "platform/graphics/CGGeometry.h"

#include <atomic>
#include <cairo.h>
#include <cstdint>
#include <string>

// The backing store of the screen (points x scale pixels, Cairo ARGB32) and the knowledge
// of whether it is out of date. Both hosts draw the key window through it; the window host then
// copies the pixels to its texture, the headless host hands them to tests.
class HostScreen {
public:
    HostScreen(CGSize points, double scale);
    ~HostScreen();
    HostScreen(const HostScreen&) = delete;
    HostScreen& operator=(const HostScreen&) = delete;

    // Routes every view's redraw request here. One host screen at a time.
    void installRedrawHandler();
    void setNeedsRedraw() { dirty_.store(true); }
    bool needsRedraw() const { return dirty_.load(); }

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

    bool writePNG(const std::string& path) const;

private:
    CGSize points_;
    double scale_;
    cairo_surface_t* surface_;
    std::atomic<bool> dirty_{true};
};
