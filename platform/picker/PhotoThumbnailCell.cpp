#include "platform/picker/PhotoThumbnailCell.h"

#include "platform/foundation/SharedFromThis.h"
#include "platform/photos/PHAsset.h"
#include "platform/photos/PHImageManager.h"
#include "platform/ui/views/UIImageView.h"

PhotoThumbnailCell::PhotoThumbnailCell(const CGRect& frame) : UICollectionViewCell(frame) {
    setBackgroundColor(UIColor::colorWithRGB255(229, 229, 234));
    setClipsToBounds(true);
}

std::shared_ptr<PhotoThumbnailCell> PhotoThumbnailCell::make(const CGRect& frame) {
    auto cell = std::make_shared<PhotoThumbnailCell>(frame);
    cell->imageView_ = UIImageView::make(cell->bounds());
    cell->imageView_->setContentMode(UIViewContentMode::ScaleAspectFill);
    cell->imageView_->setClipsToBounds(true);
    cell->imageView_->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
    cell->contentView()->addSubview(cell->imageView_);
    return cell;
}

void PhotoThumbnailCell::showAsset(const std::shared_ptr<PHAsset>& asset) {
    const std::string path = asset ? asset->filePath() : std::string();
    if (path == shownPath_ && imageView_->image()) return;
    shownPath_ = path;
    imageView_->setImage(nullptr);
    if (!asset) return;
    std::weak_ptr<PhotoThumbnailCell> weak = sharedFrom(this);
    PHImageManager::defaultManager().requestImageForAsset(
        asset, CGSizeMake(kThumbnailPixels, kThumbnailPixels), PHImageContentMode::AspectFit, nullptr,
        [weak, path](std::shared_ptr<UIImage> image) {
            auto cell = weak.lock();
            if (cell && cell->shownPath_ == path) cell->imageView_->setImage(std::move(image));
        });
}
