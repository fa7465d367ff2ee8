#pragma once

#include "platform/coreimage/CIImage.h"

// A CGImage as a recipe's leaf: its pixels are read, converted row by row, at render time.
class CIBitmapImage final : public CIImage {
public:
    explicit CIBitmapImage(CGImageRef image) : image_(std::move(image)) {}

    CGRect extent() const override;
    const uint8_t* row(int y, int x0, int x1, uint8_t* dest, RowArena& scratch) const override;

private:
    CGImageRef image_;
};
