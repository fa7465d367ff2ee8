#pragma once

#include "platform/graphics/CGAffineTransform.h"
#include "platform/graphics/CGImage.h"

#include <cairo.h>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

struct BitmapView;
struct CompositeOptions;

enum CGInterpolationQuality : int {
    kCGInterpolationDefault = 0,
    kCGInterpolationNone = 1,
    kCGInterpolationLow = 2,
    kCGInterpolationHigh = 3,
    kCGInterpolationMedium = 4,
};

// A bitmap drawing context in one of the CGPixelLayout formats. User space starts with the
// origin at the bottom left, y up; the CTM maps it to pixels with the same orientation.
class CGContext {
public:
    // Null for an unsupported format, a too small bytesPerRow or a failed allocation.
    // data null: the context owns zeroed pixels; bytesPerRow 0: the context chooses.
    static std::shared_ptr<CGContext> create(void* data, size_t width, size_t height, size_t bitsPerComponent,
                                             size_t bytesPerRow, const CGColorSpaceRef& space,
                                             CGBitmapInfo bitmapInfo);
    ~CGContext();
    CGContext(const CGContext&) = delete;
    CGContext& operator=(const CGContext&) = delete;

    size_t width() const { return width_; }
    size_t height() const { return height_; }
    size_t bytesPerRow() const { return bytesPerRow_; }
    CGPixelLayout layout() const { return layout_; }
    // The caller may write through it at any time, so later snapshots are copies.
    uint8_t* data();

    CGAffineTransform ctm() const { return state_.ctm; }
    void concatCTM(const CGAffineTransform& t);
    void saveGState();
    void restoreGState();
    void setInterpolationQuality(CGInterpolationQuality quality) { state_.quality = quality; }
    CGInterpolationQuality interpolationQuality() const { return state_.quality; }
    // Components 0..1, not premultiplied. Gray contexts use the luma of the colour.
    void setFillColor(CGFloat red, CGFloat green, CGFloat blue, CGFloat alpha);

    void fillRect(const CGRect& rect);
    void clearRect(const CGRect& rect);
    // The image upright in a y-up user space, stretched into rect.
    void drawImage(const CGRect& rect, const CGImage& image);
    // A snapshot of the pixels. Owned pixels are shared with it until the next drawing call.
    CGImageRef makeImage();

    // BGRA contexts only: Cairo over the same pixels, its matrix kept equal to the CTM (in
    // pixels, top-left origin). nullptr for other formats.
    cairo_t* cairo();

private:
    struct State {
        CGAffineTransform ctm;
        CGInterpolationQuality quality = kCGInterpolationDefault;
        uint8_t fill[4] = {0, 0, 0, 255}; // r g b a, straight
    };
    CGContext(uint8_t* data, std::shared_ptr<uint8_t> owned, size_t width, size_t height, size_t bytesPerRow,
              CGPixelLayout layout);
    bool unshare();
    CGAffineTransform userToPixels() const;
    void paintSolid(const CGRect& rect, uint8_t* bgra, int op);
    void compositeOnto(const BitmapView& source, const CGAffineTransform& sourceToPixels,
                       const CompositeOptions& options);
    void syncCairoMatrix();

    uint8_t* data_;
    std::shared_ptr<uint8_t> owned_; // null when the caller gave the pixels
    bool exposed_ = false;           // data() or cairo() handed out a pointer to them
    size_t width_, height_, bytesPerRow_;
    CGPixelLayout layout_;
    State state_;
    std::vector<State> saved_;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cairo_ = nullptr;
    size_t cairoDepth_ = 0; // saved_ size when Cairo was made
};

using CGContextRef = std::shared_ptr<CGContext>;

CGContextRef CGBitmapContextCreate(void* data, size_t width, size_t height, size_t bitsPerComponent,
                                   size_t bytesPerRow, const CGColorSpaceRef& space, CGBitmapInfo bitmapInfo);
void* CGBitmapContextGetData(const CGContextRef& c);
size_t CGBitmapContextGetWidth(const CGContextRef& c);
size_t CGBitmapContextGetHeight(const CGContextRef& c);
size_t CGBitmapContextGetBytesPerRow(const CGContextRef& c);
CGImageRef CGBitmapContextCreateImage(const CGContextRef& c);

// Each does nothing for a null context.
void CGContextConcatCTM(const CGContextRef& c, const CGAffineTransform& t);
void CGContextTranslateCTM(const CGContextRef& c, CGFloat tx, CGFloat ty);
void CGContextScaleCTM(const CGContextRef& c, CGFloat sx, CGFloat sy);
void CGContextRotateCTM(const CGContextRef& c, CGFloat angle);
CGAffineTransform CGContextGetCTM(const CGContextRef& c);
void CGContextSaveGState(const CGContextRef& c);
void CGContextRestoreGState(const CGContextRef& c);
void CGContextSetInterpolationQuality(const CGContextRef& c, CGInterpolationQuality quality);
void CGContextSetRGBFillColor(const CGContextRef& c, CGFloat red, CGFloat green, CGFloat blue, CGFloat alpha);
void CGContextSetGrayFillColor(const CGContextRef& c, CGFloat gray, CGFloat alpha);
void CGContextFillRect(const CGContextRef& c, const CGRect& rect);
void CGContextClearRect(const CGContextRef& c, const CGRect& rect);
void CGContextDrawImage(const CGContextRef& c, const CGRect& rect, const CGImageRef& image);
