#pragma once

#include "platform/dispatch/DispatchClock.h"
#include "platform/dispatch/MainLoop.h"
#include "platform/dispatch/ManualClock.h"
#include "platform/graphics/CGContext.h"
#include "platform/graphics/UIImage.h"
#include "platform/ui/views/FontRegistry.h"
#include "platform/ui/views/UIView.h"

#include <array>
#include <cairo.h>
#include <chrono>
#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace viewtest {

// Time that moves only when the test says so; the main queue runs after each step.
class ManualTimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        clock_ = std::make_shared<ManualClock>();
        DispatchClock::install(clock_);
        UIView::setAnimationsEnabled(true);
    }
    void TearDown() override {
        DispatchMainLoop::discardPendingForTesting();
        DispatchClock::install(nullptr);
    }
    void advance(double seconds) {
        clock_->advance(std::chrono::nanoseconds(int64_t(seconds * 1e9)));
        DispatchMainLoop::runUntilIdle(std::chrono::seconds(5));
    }
    void runMainQueue() { DispatchMainLoop::runUntilIdle(std::chrono::seconds(5)); }

    std::shared_ptr<ManualClock> clock_;
};

// The same fonts on every machine: only URW's free fonts.
inline void useTestFonts() {
    FontRegistry::useOnlyRegisteredFonts();
    FontRegistry::registerFontsInDirectory("/usr/share/fonts/opentype/urw-base35");
}

struct Rgba {
    int r, g, b, a;
};

// A premultiplied ARGB32 canvas in points at a scale.
class Canvas {
public:
    Canvas(int widthPoints, int heightPoints, double scale = 1)
        : scale_(scale), surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(widthPoints * scale),
                                                             int(heightPoints * scale))),
          cr_(cairo_create(surface_)) {
        cairo_scale(cr_, scale, scale);
    }
    ~Canvas() {
        cairo_destroy(cr_);
        cairo_surface_destroy(surface_);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() { return cr_; }
    void render(UIView& view) {
        view.renderInCairo(cr_);
        cairo_surface_flush(surface_);
    }
    int width() const { return cairo_image_surface_get_width(surface_); }
    int height() const { return cairo_image_surface_get_height(surface_); }
    // At a device pixel.
    Rgba pixel(int x, int y) const {
        const uint8_t* p = data() + y * cairo_image_surface_get_stride(surface_) + 4 * x;
        return {p[2], p[1], p[0], p[3]};
    }
    // At the pixel under a point.
    Rgba at(double xPoints, double yPoints) const {
        return pixel(int(xPoints * scale_), int(yPoints * scale_));
    }
    // Pixels whose alpha is above zero.
    int inkedPixels() const {
        int count = 0;
        for (int y = 0; y < height(); ++y)
            for (int x = 0; x < width(); ++x)
                count += pixel(x, y).a > 0 ? 1 : 0;
        return count;
    }
    // The largest channel difference to another canvas of the same size.
    int maxDifference(const Canvas& other) const {
        int worst = 0;
        for (int y = 0; y < height(); ++y)
            for (int x = 0; x < width(); ++x) {
                const Rgba a = pixel(x, y), b = other.pixel(x, y);
                worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b),
                                  std::abs(a.a - b.a)});
            }
        return worst;
    }

private:
    const uint8_t* data() const { return cairo_image_surface_get_data(surface_); }
    double scale_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// A picture of width x height pixels: the left half red, the right half blue, opaque.
inline std::shared_ptr<UIImage> halvesImage(int width, int height, CGFloat scale = 1,
                                            UIImageOrientation orientation = UIImageOrientation::Up) {
    auto context =
        CGBitmapContextCreate(nullptr, size_t(width), size_t(height), 8, 0, CGColorSpaceCreateDeviceRGB(),
                              kCGImageAlphaPremultipliedFirst | kCGBitmapByteOrder32Little);
    auto* data = static_cast<uint8_t*>(CGBitmapContextGetData(context));
    const size_t stride = CGBitmapContextGetBytesPerRow(context);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* p = data + size_t(y) * stride + 4 * size_t(x);
            const bool left = x < width / 2;
            p[0] = left ? 0 : 255; // B
            p[1] = 0;              // G
            p[2] = left ? 255 : 0; // R
            p[3] = 255;
        }
    return UIImage::imageWithCGImage(CGBitmapContextCreateImage(context), scale, orientation);
}

inline bool isRed(Rgba p) {
    return p.r > 200 && p.g < 50 && p.b < 50 && p.a > 200;
}
inline bool isBlue(Rgba p) {
    return p.b > 200 && p.r < 50 && p.g < 50 && p.a > 200;
}

} // namespace viewtest
