#include "platform/ui/views/UIViewSnapshot.h"

#include "platform/graphics/UIGraphics.h"
#include "platform/ui/views/ImageSurfaceReduction.h"
#include "platform/ui/views/UIScreen.h"

#include <cmath>
#include <cstring>
#include <optional>

namespace {

struct PixelRect {
    int x, y, width, height;
};

// Where the view lies on the window's pixels, when it covers whole pixels there and its
// frame has that size.
std::optional<PixelRect> windowPixels(const UIView& view, CGFloat scale) {
    if (!view.window()) return std::nullopt;
    const CGRect placed = view.convertRectToView(view.bounds(), nullptr);
    const CGSize frame = view.frame().size;
    const double values[] = {placed.origin.x * scale,    placed.origin.y * scale, placed.size.width * scale,
                             placed.size.height * scale, frame.width * scale,     frame.height * scale};
    for (double value : values)
        if (std::abs(value - std::round(value)) > 1e-6 || value < 0) return std::nullopt;
    if (std::round(values[2]) != std::round(values[4]) || std::round(values[3]) != std::round(values[5]))
        return std::nullopt;
    return PixelRect{int(std::lround(values[0])), int(std::lround(values[1])), int(std::lround(values[2])),
                     int(std::lround(values[3]))};
}

// Draws the view as the window does, into a surface reaching from the window's corner to the
// view's far corner, and copies the view's pixels into the current image context.
bool drawAsPlacedInWindow(UIView& view, const PixelRect& rect, CGFloat scale, const CGContextRef& context) {
    cairo_surface_t* surface = newImageSurface(rect.x + rect.width, rect.y + rect.height);
    if (!surface) return false;
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, scale, scale);
    view.renderInCairoAsPlacedInWindow(cr);
    cairo_destroy(cr);
    const BitmapView from = bitmapOf(surface);
    auto* to = static_cast<uint8_t*>(CGBitmapContextGetData(context));
    const size_t toRow = CGBitmapContextGetBytesPerRow(context);
    for (int row = 0; row < rect.height; ++row)
        std::memcpy(to + size_t(row) * toRow, from.row(size_t(rect.y + row)) + 4 * size_t(rect.x),
                    4 * size_t(rect.width));
    cairo_surface_destroy(surface);
    return true;
}

} // namespace

Result<std::shared_ptr<UIImage>> UIViewSnapshotImage(const UIView& view) {
    const CGFloat scale = UIScreen::mainScreen()->scale();
    UIGraphicsBeginImageContextWithOptions(view.frame().size, false, scale);
    const CGContextRef context = UIGraphicsGetCurrentContext();
    // In a window the picture is made with the window's own numbers, so that it matches the
    // screen to the pixel; elsewhere the view is drawn at the context's origin.
    const auto placed = context ? windowPixels(view, scale) : std::nullopt;
    if (!placed || !drawAsPlacedInWindow(view.layer().view(), *placed, scale, context))
        view.layer().renderInContext(context);
    auto image = UIGraphicsGetImageFromCurrentImageContext();
    UIGraphicsEndImageContext();
    if (!image) return NSError{"The view is too small to take a picture of."};
    return image;
}
