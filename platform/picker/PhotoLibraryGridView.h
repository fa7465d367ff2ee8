#pragma once

#include "platform/ui/collection/UICollectionViewDataSource.h"
#include "platform/ui/collection/UICollectionViewDelegate.h"
#include "platform/ui/views/UIView.h"

#include <functional>
#include <memory>

class PHAsset;
class PHFetchResult;
class UIButton;
class UICollectionView;
class UILabel;

// The library page of the image picker: a bar with the title and Cancel, and every photo of the
// library in a grid of three columns. It only shows; a tap on a photo goes to the pick handler.
class PhotoLibraryGridView : public UIView,
                             public UICollectionViewDataSource,
                             public UICollectionViewDelegate {
public:
    using PickHandler = std::function<void(const std::shared_ptr<PHAsset>& asset)>;

    // Use make(): the grid's data source is the view itself.
    explicit PhotoLibraryGridView(const CGRect& frame);
    static std::shared_ptr<PhotoLibraryGridView> make(const CGRect& frame);

    void setAssets(std::shared_ptr<PHFetchResult> assets);
    std::shared_ptr<PHFetchResult> assets() const { return assets_; }
    void setPickHandler(PickHandler handler) { pickHandler_ = std::move(handler); }

    std::shared_ptr<UIButton> cancelButton() const { return cancelButton_; }
    std::shared_ptr<UICollectionView> collectionView() const { return collectionView_; }

    int numberOfItemsInSection(const std::shared_ptr<UICollectionView>& collectionView, int section) override;
    std::shared_ptr<UICollectionViewCell>
    cellForItemAtIndexPath(const std::shared_ptr<UICollectionView>& collectionView,
                           const NSIndexPath& indexPath) override;
    void didSelectItemAtIndexPath(const std::shared_ptr<UICollectionView>& collectionView,
                                  const NSIndexPath& indexPath) override;

    static constexpr CGFloat kBarHeight = 44;

private:
    void buildBar();
    void buildGrid();

    std::shared_ptr<PHFetchResult> assets_;
    PickHandler pickHandler_;
    std::shared_ptr<UIButton> cancelButton_;
    std::shared_ptr<UICollectionView> collectionView_;
    std::shared_ptr<UILabel> emptyLabel_;
};
