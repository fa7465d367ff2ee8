#include "platform/graphics/CGContext.h"

#include "platform/graphics/ImageCompositor.h"
#include "platform/graphics/PixelBuffer.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <new>

namespace {

// pixman addresses pixels with 16.16 fixed point and int strides.
constexpr size_t kMaxSide = 32767;
constexpr size_t kMaxBytes = INT_MAX;

uint8_t toByte(CGFloat v) {
    return uint8_t(std::lround(std::clamp(std::isnan(v) ? 0.0 : v, 0.0, 1.0) * 255));
}

// Maps (0, 0, 1, 1) of a y-down source to rect in y-up user space.
CGAffineTransform unitToRect(const CGRect& rect, double sourceWidth, double sourceHeight) {
    return {rect.size.width / sourceWidth,   0, 0, -rect.size.height / sourceHeight, rect.origin.x,
            rect.origin.y + rect.size.height};
}

} // namespace

std::shared_ptr<CGContext> CGContext::create(void* data, size_t width, size_t height, size_t bitsPerComponent,
                                             size_t bytesPerRow, const CGColorSpaceRef& space,
                                             CGBitmapInfo bitmapInfo) {
    if (!space || width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) return nullptr;
    const auto layout = pixelLayoutFor(bitsPerComponent, 0, space->model(), bitmapInfo);
    if (!layout) return nullptr;
    const size_t rowBytes = width * bytesPerPixelOf(*layout);
    if (bytesPerRow == 0) bytesPerRow = (rowBytes + 3) / 4 * 4;
    if (bytesPerRow < rowBytes || bytesPerRow > kMaxBytes / height) return nullptr;
    if (*layout != CGPixelLayout::Gray && bytesPerRow % 4 != 0) return nullptr;
    std::shared_ptr<uint8_t> owned;
    if (!data) {
        owned = allocatePixels(bytesPerRow * height);
        if (!owned) return nullptr;
        data = owned.get();
    }
    return std::shared_ptr<CGContext>(
        new CGContext(static_cast<uint8_t*>(data), std::move(owned), width, height, bytesPerRow, *layout));
}

CGContext::CGContext(uint8_t* data, std::shared_ptr<uint8_t> owned, size_t width, size_t height,
                     size_t bytesPerRow, CGPixelLayout layout)
    : data_(data), owned_(std::move(owned)), width_(width), height_(height), bytesPerRow_(bytesPerRow),
      layout_(layout) {}

uint8_t* CGContext::data() {
    exposed_ = true;
    // A snapshot may still share the pixels; the caller's writes must not reach it.
    return unshare() ? data_ : nullptr;
}

// Gives the context pixels of its own before they change under a snapshot; false when
// there's no memory for them.
bool CGContext::unshare() {
    if (!owned_ || owned_.use_count() == 1) return true;
    std::shared_ptr<uint8_t> copy = allocatePixels(bytesPerRow_ * height_);
    if (!copy) return false;
    std::memcpy(copy.get(), data_, bytesPerRow_ * height_);
    owned_ = std::move(copy);
    data_ = owned_.get();
    return true;
}

CGContext::~CGContext() {
    if (cairo_) cairo_destroy(cairo_);
    if (surface_) cairo_surface_destroy(surface_);
}

void CGContext::concatCTM(const CGAffineTransform& t) {
    state_.ctm = CGAffineTransformConcat(t, state_.ctm);
    syncCairoMatrix();
}

void CGContext::saveGState() {
    saved_.push_back(state_);
    if (cairo_) cairo_save(cairo_);
}

void CGContext::restoreGState() {
    if (saved_.empty()) return;
    if (cairo_ && saved_.size() > cairoDepth_) cairo_restore(cairo_);
    state_ = saved_.back();
    saved_.pop_back();
    cairoDepth_ = std::min(cairoDepth_, saved_.size());
    syncCairoMatrix();
}

void CGContext::setFillColor(CGFloat red, CGFloat green, CGFloat blue, CGFloat alpha) {
    state_.fill[0] = toByte(red);
    state_.fill[1] = toByte(green);
    state_.fill[2] = toByte(blue);
    state_.fill[3] = toByte(alpha);
}

void CGContext::fillRect(const CGRect& rect) {
    const uint8_t* f = state_.fill;
    auto premultiply = [&](uint8_t c) { return uint8_t((c * f[3] + 127) / 255); };
    uint8_t pixel[4] = {premultiply(f[2]), premultiply(f[1]), premultiply(f[0]), f[3]};
    paintSolid(rect, pixel, PIXMAN_OP_OVER);
}

void CGContext::clearRect(const CGRect& rect) {
    uint8_t pixel[4] = {0, 0, 0, 0};
    paintSolid(rect, pixel, PIXMAN_OP_SRC);
}

void CGContext::paintSolid(const CGRect& rect, uint8_t* bgra, int op) {
    const BitmapView source{bgra, 1, 1, 4, CGPixelLayout::BGRA};
    const CGAffineTransform m = CGAffineTransformConcat(unitToRect(rect, 1, 1), userToPixels());
    compositeOnto(source, m, {kCGInterpolationNone, false, pixman_op_t(op)});
}

void CGContext::drawImage(const CGRect& rect, const CGImage& image) {
    const BitmapView source = bitmapViewOf(image);
    const CGAffineTransform m = CGAffineTransformConcat(
        unitToRect(rect, double(image.width()), double(image.height())), userToPixels());
    compositeOnto(source, m, {state_.quality, image.shouldInterpolate(), PIXMAN_OP_OVER});
}

void CGContext::compositeOnto(const BitmapView& source, const CGAffineTransform& m,
                              const CompositeOptions& options) {
    if (!unshare()) return;
    if (surface_) cairo_surface_flush(surface_);
    try {
        compositeImage({data_, width_, height_, bytesPerRow_, layout_}, source, m, options);
    } catch (const std::bad_alloc&) {
        // Out of memory for a temporary: nothing is drawn, as for any failed drawing call.
    }
    if (surface_) cairo_surface_mark_dirty(surface_);
}

CGImageRef CGContext::makeImage() {
    if (surface_) cairo_surface_flush(surface_);
    const size_t size = bytesPerRow_ * height_;
    std::shared_ptr<uint8_t> pixels = owned_;
    if (!owned_ || exposed_) {
        pixels = allocatePixels(size);
        if (!pixels) return nullptr;
        std::memcpy(pixels.get(), data_, size);
    }
    return std::make_shared<const CGImage>(CGImage::Format{width_, height_, bytesPerRow_, layout_},
                                           std::move(pixels), size, true);
}

cairo_t* CGContext::cairo() {
    if (layout_ != CGPixelLayout::BGRA) return nullptr;
    if (!cairo_) {
        if (!data()) return nullptr;
        surface_ = cairo_image_surface_create_for_data(data_, CAIRO_FORMAT_ARGB32, int(width_), int(height_),
                                                       int(bytesPerRow_));
        cairo_ = cairo_create(surface_);
        cairoDepth_ = saved_.size();
        syncCairoMatrix();
    }
    return cairo_status(cairo_) == CAIRO_STATUS_SUCCESS ? cairo_ : nullptr;
}

CGAffineTransform CGContext::userToPixels() const {
    // Pixel rows run top down; user space starts y up.
    return CGAffineTransformConcat(state_.ctm, {1, 0, 0, -1, 0, double(height_)});
}

void CGContext::syncCairoMatrix() {
    if (!cairo_) return;
    const CGAffineTransform m = userToPixels();
    const double det = m.a * m.d - m.b * m.c;
    // A singular matrix would put Cairo into a permanent error state.
    if (det == 0 || !std::isfinite(det) || !std::isfinite(m.tx) || !std::isfinite(m.ty)) return;
    cairo_matrix_t matrix;
    cairo_matrix_init(&matrix, m.a, m.b, m.c, m.d, m.tx, m.ty);
    cairo_set_matrix(cairo_, &matrix);
}

CGContextRef CGBitmapContextCreate(void* data, size_t width, size_t height, size_t bitsPerComponent,
                                   size_t bytesPerRow, const CGColorSpaceRef& space,
                                   CGBitmapInfo bitmapInfo) {
    return CGContext::create(data, width, height, bitsPerComponent, bytesPerRow, space, bitmapInfo);
}

void* CGBitmapContextGetData(const CGContextRef& c) {
    return c ? c->data() : nullptr;
}
size_t CGBitmapContextGetWidth(const CGContextRef& c) {
    return c ? c->width() : 0;
}
size_t CGBitmapContextGetHeight(const CGContextRef& c) {
    return c ? c->height() : 0;
}
size_t CGBitmapContextGetBytesPerRow(const CGContextRef& c) {
    return c ? c->bytesPerRow() : 0;
}
CGImageRef CGBitmapContextCreateImage(const CGContextRef& c) {
    return c ? c->makeImage() : nullptr;
}

void CGContextConcatCTM(const CGContextRef& c, const CGAffineTransform& t) {
    if (c) c->concatCTM(t);
}
void CGContextTranslateCTM(const CGContextRef& c, CGFloat tx, CGFloat ty) {
    CGContextConcatCTM(c, CGAffineTransformMakeTranslation(tx, ty));
}
void CGContextScaleCTM(const CGContextRef& c, CGFloat sx, CGFloat sy) {
    CGContextConcatCTM(c, CGAffineTransformMakeScale(sx, sy));
}
void CGContextRotateCTM(const CGContextRef& c, CGFloat angle) {
    CGContextConcatCTM(c, CGAffineTransformMakeRotation(angle));
}
CGAffineTransform CGContextGetCTM(const CGContextRef& c) {
    return c ? c->ctm() : CGAffineTransformIdentity;
}
void CGContextSaveGState(const CGContextRef& c) {
    if (c) c->saveGState();
}
void CGContextRestoreGState(const CGContextRef& c) {
    if (c) c->restoreGState();
}
void CGContextSetInterpolationQuality(const CGContextRef& c, CGInterpolationQuality quality) {
    if (c) c->setInterpolationQuality(quality);
}
void CGContextSetRGBFillColor(const CGContextRef& c, CGFloat red, CGFloat green, CGFloat blue,
                              CGFloat alpha) {
    if (c) c->setFillColor(red, green, blue, alpha);
}
void CGContextSetGrayFillColor(const CGContextRef& c, CGFloat gray, CGFloat alpha) {
    if (c) c->setFillColor(gray, gray, gray, alpha);
}
void CGContextFillRect(const CGContextRef& c, const CGRect& rect) {
    if (c) c->fillRect(rect);
}
void CGContextClearRect(const CGContextRef& c, const CGRect& rect) {
    if (c) c->clearRect(rect);
}
void CGContextDrawImage(const CGContextRef& c, const CGRect& rect, const CGImageRef& image) {
    if (c && image) c->drawImage(rect, *image);
}
