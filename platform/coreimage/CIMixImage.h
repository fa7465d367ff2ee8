#pragma once

#include "platform/coreimage/CIImage.h"

// The mix of two images, from the background (weight 0) to the input (weight 256). They meet at
// the filter space's origin, whatever their sizes; the result covers both.
class CIMixImage final : public CIImage {
public:
    // weight as mixWeight gives it; neither image may be null.
    CIMixImage(CIImageRef input, CIImageRef background, uint16_t weight);

    CGRect extent() const override;
    const uint8_t* row(int y, int x0, int x1, uint8_t* dest, RowArena& scratch) const override;

private:
    CIImageRef input_;
    CIImageRef background_;
    uint16_t weight_;
};
