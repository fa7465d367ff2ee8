#include "platform/coreimage/CIMixImage.h"

#include "platform/coreimage/CIWorkingLayout.h"
#include "platform/coreimage/MixKernel.h"
#include "platform/coreimage/RowArena.h"

#include <algorithm>
#include <cassert>

namespace {

CGRect unionOf(const CGRect& a, const CGRect& b) {
    const CGFloat minX = std::min(CGRectGetMinX(a), CGRectGetMinX(b));
    const CGFloat minY = std::min(CGRectGetMinY(a), CGRectGetMinY(b));
    return CGRectMake(minX, minY, std::max(CGRectGetMaxX(a), CGRectGetMaxX(b)) - minX,
                      std::max(CGRectGetMaxY(a), CGRectGetMaxY(b)) - minY);
}

} // namespace

CIMixImage::CIMixImage(CIImageRef input, CIImageRef background, uint16_t weight)
    : input_(std::move(input)), background_(std::move(background)), weight_(weight) {
    assert(input_ && background_);
}

CGRect CIMixImage::extent() const {
    return unionOf(input_->extent(), background_->extent());
}

// Where one image has no pixels it is transparent black, so the other fades toward clear there.
const uint8_t* CIMixImage::row(int y, int x0, int x1, uint8_t* dest, RowArena& scratch) const {
    const uint8_t* input = input_->row(y, x0, x1, scratch.take(), scratch);
    const uint8_t* background = background_->row(y, x0, x1, scratch.take(), scratch);
    mixBytes(background, input, size_t(x1 - x0) * kCIBytesPerPixel, weight_, dest);
    return dest;
}
