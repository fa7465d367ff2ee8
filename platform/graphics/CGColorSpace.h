#pragma once

#include <cstddef>
#include <memory>

enum class CGColorSpaceModel { Gray, RGB };

class CGColorSpace {
public:
    explicit CGColorSpace(CGColorSpaceModel model) : model_(model) {}
    CGColorSpaceModel model() const { return model_; }
    size_t numberOfComponents() const { return model_ == CGColorSpaceModel::RGB ? 3 : 1; }

private:
    CGColorSpaceModel model_;
};

using CGColorSpaceRef = std::shared_ptr<const CGColorSpace>;

CGColorSpaceRef CGColorSpaceCreateDeviceRGB();
CGColorSpaceRef CGColorSpaceCreateDeviceGray();
CGColorSpaceModel CGColorSpaceGetModel(const CGColorSpaceRef& space);
size_t CGColorSpaceGetNumberOfComponents(const CGColorSpaceRef& space);
