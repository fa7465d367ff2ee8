#include "platform/coreimage/CIContext.h"

#include "platform/coreimage/CIWorkingLayout.h"
#include "platform/coreimage/RowArena.h"
#include "platform/graphics/ImageCodec.h"
#include "platform/graphics/ParallelRanges.h"
#include "platform/graphics/PixelLayout.h"

#include <cmath>
#include <cstring>
#include <new>
#include <optional>

namespace {

// One thread renders about a megapixel a millisecond, near the memory's pace. Below this size
// (the blend screen's renders are about 1.2 Mpx) extra threads saved at most half of that on a
// quiet machine and cost two to four times as much on a busy one, waiting to be scheduled.
constexpr size_t kParallelPixels = 4'000'000;

// Far beyond any image, yet small enough that pixel edges and the width between them fit an int.
constexpr CGFloat kMaxCoordinate = 1 << 29;

// rect widened to whole pixels; none when it is empty or out of range.
std::optional<PixelBox> pixelBoxOf(const CGRect& rect) {
    const CGFloat minX = std::floor(CGRectGetMinX(rect)), maxX = std::ceil(CGRectGetMaxX(rect));
    const CGFloat minY = std::floor(CGRectGetMinY(rect)), maxY = std::ceil(CGRectGetMaxY(rect));
    for (const CGFloat edge : {minX, maxX, minY, maxY})
        if (!(std::fabs(edge) <= kMaxCoordinate)) return std::nullopt;
    const PixelBox box{int(minX), int(minY), int(maxX), int(maxY)};
    if (box.empty() || !ImageCodec::withinLimits(uint64_t(box.width()), uint64_t(box.height())))
        return std::nullopt;
    return box;
}

// Output rows [first, last); row 0 is the box's top.
void renderRows(const CIImage& image, const PixelBox& box, const BitmapView& out, size_t first, size_t last) {
    RowArena scratch(out.width * kCIBytesPerPixel);
    for (size_t i = first; i < last; ++i) {
        scratch.reset();
        uint8_t* dest = out.row(i);
        const uint8_t* pixels = image.row(box.y1 - 1 - int(i), box.x0, box.x1, dest, scratch);
        if (pixels != dest) std::memcpy(dest, pixels, out.width * kCIBytesPerPixel);
    }
}

} // namespace

std::shared_ptr<CIContext> CIContext::context() {
    return std::make_shared<CIContext>();
}

std::shared_ptr<CIContext> CIContext::contextWithOptions(const CIContextOptions&) {
    return context();
}

CGImageRef CIContext::createCGImage(const CIImageRef& image, const CGRect& fromRect) const {
    const std::optional<PixelBox> box = image ? pixelBoxOf(fromRect) : std::nullopt;
    if (!box) return nullptr;
    const size_t width = size_t(box->width()), height = size_t(box->height());
    const size_t bytesPerRow = width * kCIBytesPerPixel, size = bytesPerRow * height;
    // Every byte gets written: memory that comes zeroed would be cleared for nothing.
    std::shared_ptr<uint8_t> pixels(new (std::nothrow) uint8_t[size], std::default_delete<uint8_t[]>());
    if (!pixels) return nullptr;
    const BitmapView out{pixels.get(), width, height, bytesPerRow, kCIWorkingLayout};
    if (width * height < kParallelPixels) {
        renderRows(*image, *box, out, 0, height);
    } else {
        // Each row is read from two or more rows and written once.
        parallelRanges(height, bytesPerRow * 3,
                       [&](size_t first, size_t last) { renderRows(*image, *box, out, first, last); });
    }
    return std::make_shared<const CGImage>(CGImage::Format{width, height, bytesPerRow, kCIWorkingLayout},
                                           std::move(pixels), size, true);
}
