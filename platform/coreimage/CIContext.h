#pragma once

#include "platform/coreimage/CIImage.h"

#include <map>
#include <memory>
#include <string>

using CIContextOptions = std::map<std::string, Id>;

// Renders recipes into bitmaps on the CPU, rows spread over a few threads. Stateless: one per
// render costs nothing.
class CIContext : public NSObject {
public:
    static std::shared_ptr<CIContext> context();
    // No option changes anything: the working format is fixed (8-bit premultiplied, no colour
    // management).
    static std::shared_ptr<CIContext> contextWithOptions(const CIContextOptions& options);

    // A new bitmap of image over rect (filter space, widened to whole pixels): its top row is the
    // rect's top, premultiplied B G R A (CGPixelLayout::BGRA, Cairo's own); transparent black
    // outside the image's extent. Null for a null image, an empty or non-finite rect, or one
    // larger than an image may be.
    CGImageRef createCGImage(const CIImageRef& image, const CGRect& fromRect) const;
};
