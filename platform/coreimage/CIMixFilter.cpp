#include "platform/coreimage/CIMixFilter.h"

#include "platform/coreimage/CIMixImage.h"
#include "platform/coreimage/MixKernel.h"

namespace {
constexpr double kDefaultAmount = 1.0;
}

CIImageRef CIMixFilter::outputImage() const {
    CIImageRef input = imageForKey(kCIInputImageKey);
    CIImageRef background = imageForKey(kCIInputBackgroundImageKey);
    if (!input || !background) return nullptr;
    const uint16_t weight = mixWeight(numberForKey(kCIInputAmountKey).value_or(kDefaultAmount));
    return std::make_shared<const CIMixImage>(std::move(input), std::move(background), weight);
}
