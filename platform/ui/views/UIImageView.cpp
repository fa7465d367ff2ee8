#include "platform/ui/views/UIImageView.h"

#include "platform/ui/views/UIImageViewSurfaceCache.h"
#include "platform/ui/views/UIViewDrawing.h"

UIImageView::UIImageView(const CGRect& frame) : UIView(frame) {
    setUserInteractionEnabled(false);
}

UIImageView::UIImageView(std::shared_ptr<UIImage> image)
    : UIImageView(CGRect{CGPointZero, image ? image->size() : CGSizeZero}) {
    image_ = std::move(image);
}

std::shared_ptr<UIImageView> UIImageView::make(const CGRect& frame) {
    return std::make_shared<UIImageView>(frame);
}

void UIImageView::setImage(std::shared_ptr<UIImage> image) {
    if (image == image_) return;
    image_ = std::move(image);
    setNeedsDisplay();
}

CGSize UIImageView::sizeThatFits(CGSize /*size*/) const {
    return image_ ? image_->size() : CGSizeZero;
}

void UIImageView::drawContent(cairo_t* cr, const CGRect& bounds) {
    if (!image_) return;
    const CGRect rect = UIViewDrawing::placeContent(image_->size(), bounds, contentMode());
    // No more of the picture than the device shows: an image from a file needn't be decoded whole.
    const auto shown = image_->imageCoveringPixels(UIViewDrawing::deviceSize(cr, rect.size));
    if (shown) UIImageViewSurfaceCache::shared().drawImage(cr, *shown, rect);
}
