// Pictures from outside: JPEG and PNG decoding with the EXIF orientation, as every photo and
// resource is read. Any crash, sanitizer report or picture outside its limits is a finding.
#include "platform/graphics/ImageCodec.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Small limits keep each run fast; the refusals are the same at any limit.
    constexpr uint64_t kMaxPixels = 4'000'000;
    const auto decoded = ImageCodec::decode({data, size}, kMaxPixels);
    if (!decoded) return 0;
    const CGImage& image = *decoded->image;
    if (!ImageCodec::withinLimits(image.width(), image.height(), kMaxPixels)) std::abort();
    // Every row of the bitmap must be there.
    volatile uint8_t sink = 0;
    for (size_t y = 0; y < image.height(); ++y)
        sink = sink + image.row(y)[image.bytesPerRow() - 1];
    return 0;
}
