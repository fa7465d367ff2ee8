#pragma once

#include "platform/graphics/CGGeometry.h"
#include "platform/ui/collection/NSIndexPath.h"
#include "platform/ui/collection/UIScrollView.h"

#include <memory>

class UICollectionView;
class UICollectionViewFlowLayout;

// Hears about taps on items. Held weakly by the collection view.
class UICollectionViewDelegate {
public:
    virtual ~UICollectionViewDelegate() = default;

    // Every tap on an item arrives here, also a repeated tap on the same item.
    virtual void didSelectItemAtIndexPath(const std::shared_ptr<UICollectionView>& /*collectionView*/,
                                          const NSIndexPath& /*indexPath*/) {}
};

// A delegate that may also size the items of a flow layout; each method's default is the
// layout's own property. Adopt this one alone (it is a UICollectionViewDelegate).
class UICollectionViewDelegateFlowLayout : public UICollectionViewDelegate {
public:
    virtual CGSize sizeForItemAtIndexPath(const std::shared_ptr<UICollectionView>& collectionView,
                                          const std::shared_ptr<UICollectionViewFlowLayout>& layout,
                                          const NSIndexPath& indexPath);
    virtual UIEdgeInsets insetForSectionAtIndex(const std::shared_ptr<UICollectionView>& collectionView,
                                                const std::shared_ptr<UICollectionViewFlowLayout>& layout,
                                                int section);
    virtual CGFloat
    minimumLineSpacingForSectionAtIndex(const std::shared_ptr<UICollectionView>& collectionView,
                                        const std::shared_ptr<UICollectionViewFlowLayout>& layout,
                                        int section);
    virtual CGFloat
    minimumInteritemSpacingForSectionAtIndex(const std::shared_ptr<UICollectionView>& collectionView,
                                             const std::shared_ptr<UICollectionViewFlowLayout>& layout,
                                             int section);
};
