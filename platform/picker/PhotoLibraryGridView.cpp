#include "platform/picker/PhotoLibraryGridView.h"

#include "platform/foundation/SharedFromThis.h"
#include "platform/photos/PHFetchResult.h"
#include "platform/picker/PhotoThumbnailCell.h"
#include "platform/ui/collection/UICollectionView.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/views/UIFont.h"
#include "platform/ui/views/UILabel.h"

#include <cmath>

namespace {

constexpr const char* kCellIdentifier = "PhotoThumbnailCell";
constexpr int kColumns = 3;
constexpr CGFloat kSpacing = 2;
constexpr CGFloat kCancelWidth = 80;
constexpr CGFloat kSideMargin = 8;

} // namespace

PhotoLibraryGridView::PhotoLibraryGridView(const CGRect& frame) : UIView(frame) {
    setBackgroundColor(UIColor::whiteColor());
}

std::shared_ptr<PhotoLibraryGridView> PhotoLibraryGridView::make(const CGRect& frame) {
    auto view = std::make_shared<PhotoLibraryGridView>(frame);
    view->buildGrid();
    view->buildBar();
    return view;
}

void PhotoLibraryGridView::buildBar() {
    const CGFloat width = bounds().size.width;
    auto bar = UIView::make(CGRectMake(0, 0, width, kBarHeight));
    bar->setBackgroundColor(UIColor::colorWithRGB255(248, 249, 252));
    bar->setAutoresizingMask(UIViewAutoresizingFlexibleWidth);
    addSubview(bar);
    auto rule = UIView::make(CGRectMake(0, kBarHeight - 0.5, width, 0.5));
    rule->setBackgroundColor(UIColor::colorWithRGB255(209, 209, 214));
    rule->setAutoresizingMask(UIViewAutoresizingFlexibleWidth);
    bar->addSubview(rule);

    auto title = UILabel::make(CGRectMake(0, 0, width, kBarHeight));
    title->setText("Photos");
    title->setFont(UIFont::boldSystemFontOfSize(17));
    title->setTextAlignment(NSTextAlignment::Center);
    title->setAutoresizingMask(UIViewAutoresizingFlexibleWidth);
    bar->addSubview(title);

    cancelButton_ = UIButton::make(
        CGRectMake(width - kSideMargin - kCancelWidth, 0, kCancelWidth, kBarHeight), UIButtonType::System);
    cancelButton_->setTitle("Cancel", UIControlStateNormal);
    cancelButton_->setTitleFont(UIFont::systemFontOfSize(17));
    cancelButton_->setAccessibilityIdentifier("library.cancel");
    cancelButton_->setAutoresizingMask(UIViewAutoresizingFlexibleLeftMargin);
    bar->addSubview(cancelButton_);
}

void PhotoLibraryGridView::buildGrid() {
    const CGSize size = bounds().size;
    collectionView_ = UICollectionView::make(CGRectMake(0, kBarHeight, size.width, size.height - kBarHeight));
    collectionView_->setAccessibilityIdentifier("library.grid");
    collectionView_->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
    const CGFloat side = std::floor((size.width - (kColumns - 1) * kSpacing) / kColumns);
    auto layout = collectionView_->collectionViewLayout();
    layout->setItemSize(CGSizeMake(side, side));
    layout->setMinimumInteritemSpacing(kSpacing);
    layout->setMinimumLineSpacing(kSpacing);
    layout->setSectionInset(UIEdgeInsetsMake(kSpacing, 0, kSpacing, 0));
    collectionView_->registerCellFactory(
        kCellIdentifier, [side] { return PhotoThumbnailCell::make(CGRectMake(0, 0, side, side)); });
    const auto self = sharedFrom(this);
    collectionView_->setDataSource(self);
    collectionView_->setDelegate(self);
    addSubview(collectionView_);

    emptyLabel_ = UILabel::make(CGRectMake(0, size.height / 2 - 22, size.width, 44));
    emptyLabel_->setText("No Photos");
    emptyLabel_->setFont(UIFont::boldSystemFontOfSize(20));
    emptyLabel_->setTextColor(UIColor::colorWithRGB255(142, 142, 147));
    emptyLabel_->setTextAlignment(NSTextAlignment::Center);
    emptyLabel_->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleTopMargin |
                                     UIViewAutoresizingFlexibleBottomMargin);
    emptyLabel_->setHidden(true);
    addSubview(emptyLabel_);
}

void PhotoLibraryGridView::setAssets(std::shared_ptr<PHFetchResult> assets) {
    assets_ = std::move(assets);
    emptyLabel_->setHidden(assets_ && assets_->count() > 0);
    collectionView_->reloadData();
}

int PhotoLibraryGridView::numberOfItemsInSection(const std::shared_ptr<UICollectionView>&, int) {
    return assets_ ? int(assets_->count()) : 0;
}

std::shared_ptr<UICollectionViewCell>
PhotoLibraryGridView::cellForItemAtIndexPath(const std::shared_ptr<UICollectionView>& collectionView,
                                             const NSIndexPath& indexPath) {
    auto cell = std::static_pointer_cast<PhotoThumbnailCell>(
        collectionView->dequeueReusableCellWithReuseIdentifier(kCellIdentifier, indexPath));
    cell->showAsset(assets_->objectAtIndex(size_t(indexPath.item())));
    return cell;
}

void PhotoLibraryGridView::didSelectItemAtIndexPath(const std::shared_ptr<UICollectionView>&,
                                                    const NSIndexPath& indexPath) {
    auto asset = assets_ ? assets_->objectAtIndex(size_t(indexPath.item())) : nullptr;
    if (asset && pickHandler_) pickHandler_(asset);
}
