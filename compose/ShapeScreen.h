#pragma once

#include "common/EditorScreen.h"
#include "platform/ui/collection/UICollectionView.h"
#include "platform/ui/views/UIImageView.h"

#include <memory>
#include <vector>

// The shape editor: the chosen photos repeated over 400 square tiles under one of thirty
// shape overlays, saved as a work as the composed area shows it.
class ShapeScreen : public EditorScreen,
                    public UICollectionViewDataSource,
                    public UICollectionViewDelegateFlowLayout {
public:
    static void registerWithStoryboard();

    // The picker's small photos, in its order; only read here.
    std::vector<std::shared_ptr<UIImage>> arrOfSelectedImages;
    std::weak_ptr<UICollectionView> collectionviewShapeImage;
    std::weak_ptr<UICollectionView> collectionviewSelectShape;
    std::weak_ptr<UIImageView> ivShape;
    std::weak_ptr<UIView> viewMain;

    static constexpr int kTileCount = 400;
    static constexpr int kTilesPerRow = 20;
    static constexpr int kShapeCount = 30;

    void btnDone(Id sender);

    int numberOfItemsInSection(const std::shared_ptr<UICollectionView>& collectionView, int section) override;
    std::shared_ptr<UICollectionViewCell>
    cellForItemAtIndexPath(const std::shared_ptr<UICollectionView>& collectionView,
                           const NSIndexPath& indexPath) override;
    void didSelectItemAtIndexPath(const std::shared_ptr<UICollectionView>& collectionView,
                                  const NSIndexPath& indexPath) override;
    CGSize sizeForItemAtIndexPath(const std::shared_ptr<UICollectionView>& collectionView,
                                  const std::shared_ptr<UICollectionViewFlowLayout>& layout,
                                  const NSIndexPath& indexPath) override;

    // The photo of tile `row`: photos repeat in order; none without photos.
    std::shared_ptr<UIImage> tileImage(int row) const;

private:
    bool isShapeList(const std::shared_ptr<UICollectionView>& collectionView) const;
};
