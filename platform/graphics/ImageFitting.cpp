#include "platform/graphics/ImageFitting.h"

#include <algorithm>
#include <cmath>

CGFloat fitScale(CGSize displayed, CGSize box, ImageFitMode mode) {
    const CGFloat across = box.width / displayed.width, down = box.height / displayed.height;
    return mode == ImageFitMode::AspectFill ? std::max(across, down) : std::min(across, down);
}

CGSize fittedSize(CGSize displayed, CGSize box, ImageFitMode mode) {
    if (box.width < 0 || box.height < 0 || displayed.width <= 0 || displayed.height <= 0) return displayed;
    const CGFloat scale = fitScale(displayed, box, mode);
    if (scale >= 1) return displayed; // never made larger than it was taken
    return {std::max<CGFloat>(1, std::round(displayed.width * scale)),
            std::max<CGFloat>(1, std::round(displayed.height * scale))};
}
