#include "platform/graphics/CGColorSpace.h"

CGColorSpaceRef CGColorSpaceCreateDeviceRGB() {
    static const auto rgb = std::make_shared<const CGColorSpace>(CGColorSpaceModel::RGB);
    return rgb;
}

CGColorSpaceRef CGColorSpaceCreateDeviceGray() {
    static const auto gray = std::make_shared<const CGColorSpace>(CGColorSpaceModel::Gray);
    return gray;
}

CGColorSpaceModel CGColorSpaceGetModel(const CGColorSpaceRef& space) {
    return space ? space->model() : CGColorSpaceModel::RGB;
}

size_t CGColorSpaceGetNumberOfComponents(const CGColorSpaceRef& space) {
    return space ? space->numberOfComponents() : 0;
}
