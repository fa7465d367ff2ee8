#pragma once

#include "platform/graphics/UIImage.h"
#include "platform/ui/views/UIView.h"

// Shows an image placed by the content mode. Starts with user interaction off.
class UIImageView : public UIView {
public:
    explicit UIImageView(const CGRect& frame = CGRectZero);
    explicit UIImageView(std::shared_ptr<UIImage> image);
    static std::shared_ptr<UIImageView> make(const CGRect& frame = CGRectZero);

    std::shared_ptr<UIImage> image() const { return image_; }
    void setImage(std::shared_ptr<UIImage> image);

    CGSize sizeThatFits(CGSize size) const override;
    void drawContent(cairo_t* cr, const CGRect& bounds) override;

private:
    std::shared_ptr<UIImage> image_;
};
