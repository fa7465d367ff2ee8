#include "platform/ui/collection/UICollectionViewCell.h"

UICollectionViewCell::UICollectionViewCell(const CGRect& frame)
    : UIView(frame), contentView_(UIView::make(CGRectMake(0, 0, frame.size.width, frame.size.height))) {
    contentView_->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
}

std::shared_ptr<UIView> UICollectionViewCell::contentView() {
    if (!contentView_->superview()) {
        contentView_->setFrame(CGRectMake(0, 0, bounds().size.width, bounds().size.height));
        insertSubviewAtIndex(contentView_, 0);
    }
    return contentView_;
}
