#pragma once

#include "platform/ui/collection/NSIndexPath.h"

#include <memory>

class UICollectionView;
class UICollectionViewCell;

// Supplies a collection view's items. Held weakly by the collection view.
class UICollectionViewDataSource {
public:
    virtual ~UICollectionViewDataSource() = default;

    virtual int numberOfItemsInSection(const std::shared_ptr<UICollectionView>& collectionView,
                                       int section) = 0;
    // Dequeue the cell with dequeueReusableCellWithReuseIdentifier and configure it.
    virtual std::shared_ptr<UICollectionViewCell>
    cellForItemAtIndexPath(const std::shared_ptr<UICollectionView>& collectionView,
                           const NSIndexPath& indexPath) = 0;
    virtual int
    numberOfSectionsInCollectionView(const std::shared_ptr<UICollectionView>& /*collectionView*/) {
        return 1;
    }
};
