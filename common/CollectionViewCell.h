#pragma once

#include "platform/ui/collection/UICollectionView.h"
#include "platform/ui/collection/UICollectionViewCell.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/views/UIImageView.h"

#include <memory>
#include <string>

// The one cell class of the application's collection views. Each screen's storyboard
// prototype connects the outlets it uses; the cell adds no behaviour.
class CollectionViewCell : public UICollectionViewCell {
public:
    static void registerWithStoryboard();
    // The collection view's reusable cell for the identifier; null when its prototype is of
    // another class.
    static std::shared_ptr<CollectionViewCell>
    dequeue(const std::shared_ptr<UICollectionView>& collectionView, const std::string& identifier,
            const NSIndexPath& indexPath);

    std::weak_ptr<UIImageView> ivImage;
    std::weak_ptr<UIView> viewSelect;
    std::weak_ptr<UIImageView> ivSelect;
    std::weak_ptr<UIButton> btnShare;
    std::weak_ptr<UIButton> btnDelete;
};
