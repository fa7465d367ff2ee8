#pragma once

#include "platform/foundation/NSObject.h"
#include "platform/graphics/CGImage.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>

class CIImage;
class RowArena;
using CIImageRef = std::shared_ptr<const CIImage>;

// A filter parameter: an image or a number.
using CIFilterValue = std::variant<CIImageRef, double>;
using CIFilterParameters = std::map<std::string, CIFilterValue>;

// An image of the filter framework: a recipe, immutable and cheap to make. Nothing is computed
// until a CIContext renders it, and then each output pixel once. Coordinates are the filter
// space's: origin at the bottom left, y up, one unit a pixel.
class CIImage : public NSObject {
public:
    // The bitmap as stored, at its pixel size, its bottom-left pixel at the origin; neither
    // orientation nor scale apply (a CGImage has none). Null for a null image.
    static CIImageRef imageWithCGImage(CGImageRef image);

    // Where the image has pixels; transparent black everywhere else.
    virtual CGRect extent() const = 0;

    // The filter named filterName, with parameters and this image as kCIInputImageKey, and its
    // output. Null when there is no such filter or it yields no image.
    CIImageRef imageByApplyingFilter(const std::string& filterName,
                                     const CIFilterParameters& parameters) const;

    // For contexts and filters: row y, columns [x0, x1), as premultiplied B G R A. Either fills dest
    // ((x1 − x0) × 4 bytes) and returns it, or returns pixels the image holds (valid while it
    // lives). scratch lends rows for the inputs of a recipe.
    virtual const uint8_t* row(int y, int x0, int x1, uint8_t* dest, RowArena& scratch) const = 0;
};
