#include "platform/coreimage/CIBitmapImage.h"

#include "platform/coreimage/CIWorkingLayout.h"
#include "platform/graphics/BGRAConversion.h"
#include "platform/graphics/PixelLayout.h"

#include <algorithm>
#include <cstring>

CGRect CIBitmapImage::extent() const {
    return CGRectMake(0, 0, CGFloat(image_->width()), CGFloat(image_->height()));
}

const uint8_t* CIBitmapImage::row(int y, int x0, int x1, uint8_t* dest, RowArena&) const {
    const int width = int(image_->width()), height = int(image_->height());
    const int from = std::clamp(x0, 0, width), to = std::clamp(x1, 0, width);
    if (y < 0 || y >= height || from >= to) {
        std::memset(dest, 0, size_t(x1 - x0) * kCIBytesPerPixel);
        return dest;
    }
    // Bitmap rows run top to bottom, the filter space's y upwards.
    const uint8_t* pixels =
        image_->row(size_t(height - 1 - y)) + size_t(from) * bytesPerPixelOf(image_->layout());
    if (from == x0 && to == x1 && image_->layout() == kCIWorkingLayout) return pixels;
    std::memset(dest, 0, size_t(from - x0) * kCIBytesPerPixel);
    convertToBGRA(image_->layout(), pixels, size_t(to - from), dest + size_t(from - x0) * kCIBytesPerPixel);
    std::memset(dest + size_t(to - x0) * kCIBytesPerPixel, 0, size_t(x1 - to) * kCIBytesPerPixel);
    return dest;
}
