#include "platform/coreimage/CIImage.h"

#include "platform/coreimage/CIBitmapImage.h"
#include "platform/coreimage/CIFilter.h"
#include "platform/foundation/SharedFromThis.h"

CIImageRef CIImage::imageWithCGImage(CGImageRef image) {
    return image ? std::make_shared<const CIBitmapImage>(std::move(image)) : nullptr;
}

CIImageRef CIImage::imageByApplyingFilter(const std::string& filterName,
                                          const CIFilterParameters& parameters) const {
    const auto filter = CIFilter::filterWithName(filterName);
    if (!filter) return nullptr;
    for (const auto& [key, value] : parameters)
        filter->setValue(value, key);
    filter->setValue(sharedFrom(this), kCIInputImageKey);
    return filter->outputImage();
}
