#include "common/CollectionViewCell.h"

#include "platform/ui/storyboard/StoryboardRegistration.h"

void CollectionViewCell::registerWithStoryboard() {
    static const CellRegistration<CollectionViewCell> registration{
        "CollectionViewCell",
        {{"ivImage", &CollectionViewCell::ivImage},
         {"viewSelect", &CollectionViewCell::viewSelect},
         {"ivSelect", &CollectionViewCell::ivSelect},
         {"btnShare", &CollectionViewCell::btnShare},
         {"btnDelete", &CollectionViewCell::btnDelete}}};
}

std::shared_ptr<CollectionViewCell>
CollectionViewCell::dequeue(const std::shared_ptr<UICollectionView>& collectionView,
                            const std::string& identifier, const NSIndexPath& indexPath) {
    return std::dynamic_pointer_cast<CollectionViewCell>(
        collectionView->dequeueReusableCellWithReuseIdentifier(identifier, indexPath));
}
