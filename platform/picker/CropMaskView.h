#pragma once

#include "platform/ui/views/UIView.h"

// Dims everything around the crop square and outlines the square. Takes no touches.
class CropMaskView : public UIView {
public:
    explicit CropMaskView(const CGRect& frame);
    static std::shared_ptr<CropMaskView> make(const CGRect& frame);

    CGRect square() const { return square_; }
    void setSquare(const CGRect& square);

    void drawContent(cairo_t* cr, const CGRect& bounds) override;

private:
    CGRect square_;
};
