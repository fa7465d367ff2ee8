#include "platform/host/HostScreen.h"

#include "platform/foundation/FileErrors.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/app/UIWindow.h"

#include <cmath>

HostScreen::HostScreen(CGSize points, double scale)
    : points_(points), scale_(scale),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32,
                                          static_cast<int>(std::lround(points.width * scale)),
                                          static_cast<int>(std::lround(points.height * scale)))) {}

HostScreen::~HostScreen() {
    cairo_surface_destroy(surface_);
}

void HostScreen::show(const std::shared_ptr<UIApplication>& application) {
    application_ = application;
    application->setRedrawRequestHandler([dirty = dirty_] { dirty->store(true); });
    setNeedsRedraw();
}

std::shared_ptr<UIWindow> HostScreen::keyWindow() const {
    auto application = application_.lock();
    return application ? application->keyWindow() : nullptr;
}

bool HostScreen::renderIfNeeded() {
    if (!dirty_->load()) return false;
    // Layout may move views and ask again; that belongs to this frame, not the next.
    if (auto window = keyWindow()) window->layoutIfNeeded();
    dirty_->store(false);
    render();
    return true;
}

void HostScreen::render() {
    cairo_t* cr = cairo_create(surface_);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    auto window = keyWindow();
    if (window && !window->isHidden()) {
        cairo_scale(cr, scale_, scale_);
        window->renderInCairo(cr);
    }
    cairo_destroy(cr);
    cairo_surface_flush(surface_);
}

const uint8_t* HostScreen::pixels() const {
    return cairo_image_surface_get_data(surface_);
}

Result<void> HostScreen::writePNG(const std::string& path) const {
    return writeSurfacePNG(surface_, path);
}

Result<void> writeSurfacePNG(cairo_surface_t* surface, const std::string& path) {
    const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
    if (status == CAIRO_STATUS_SUCCESS) return {};
    return NSError{"The picture " + quotedFileName(path) +
                   " couldn’t be written: " + cairo_status_to_string(status)};
}
