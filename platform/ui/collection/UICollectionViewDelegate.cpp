#include "platform/ui/collection/UICollectionViewDelegate.h"

#include "platform/ui/collection/UICollectionViewFlowLayout.h"

CGSize UICollectionViewDelegateFlowLayout::sizeForItemAtIndexPath(
    const std::shared_ptr<UICollectionView>&, const std::shared_ptr<UICollectionViewFlowLayout>& layout,
    const NSIndexPath&) {
    return layout->itemSize();
}

UIEdgeInsets UICollectionViewDelegateFlowLayout::insetForSectionAtIndex(
    const std::shared_ptr<UICollectionView>&, const std::shared_ptr<UICollectionViewFlowLayout>& layout,
    int) {
    return layout->sectionInset();
}

CGFloat UICollectionViewDelegateFlowLayout::minimumLineSpacingForSectionAtIndex(
    const std::shared_ptr<UICollectionView>&, const std::shared_ptr<UICollectionViewFlowLayout>& layout,
    int) {
    return layout->minimumLineSpacing();
}

CGFloat UICollectionViewDelegateFlowLayout::minimumInteritemSpacingForSectionAtIndex(
    const std::shared_ptr<UICollectionView>&, const std::shared_ptr<UICollectionViewFlowLayout>& layout,
    int) {
    return layout->minimumInteritemSpacing();
}
