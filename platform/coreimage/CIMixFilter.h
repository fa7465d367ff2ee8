#pragma once

#include "platform/coreimage/CIFilter.h"

// "CIMix": kCIInputImageKey mixed over kCIInputBackgroundImageKey by kCIInputAmountKey, from the
// background alone at 0 to the input alone at 1 (the default); amounts beyond clamp to the nearer end.
class CIMixFilter final : public CIFilter {
public:
    static constexpr const char* kName = "CIMix";

    CIMixFilter() : CIFilter(kName) {}
    // Null without both images.
    CIImageRef outputImage() const override;
};
