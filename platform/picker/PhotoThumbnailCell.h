#pragma once

#include "platform/ui/collection/UICollectionViewCell.h"

#include <memory>
#include <string>

class PHAsset;
class UIImageView;

// One photo of the library picker's grid. Its thumbnail arrives after the cell is shown; a cell
// reused for another photo meanwhile ignores the late one.
class PhotoThumbnailCell : public UICollectionViewCell {
public:
    explicit PhotoThumbnailCell(const CGRect& frame);
    // Use make(): the image view joins the cell once a shared_ptr owns it.
    static std::shared_ptr<PhotoThumbnailCell> make(const CGRect& frame);

    void showAsset(const std::shared_ptr<PHAsset>& asset);
    std::shared_ptr<UIImageView> imageView() const { return imageView_; }

    // Pixels a side asked of the library: the thumbnails the application's own grids use.
    static constexpr double kThumbnailPixels = 300;

private:
    std::shared_ptr<UIImageView> imageView_;
    std::string shownPath_;
};
