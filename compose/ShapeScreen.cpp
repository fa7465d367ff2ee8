#include "compose/ShapeScreen.h"

#include "common/CollectionViewCell.h"
#include "platform/ui/storyboard/StoryboardRegistration.h"

#include <string>

namespace {

std::shared_ptr<UIImage> shapeImage(int row) {
    return UIImage::imageNamed("shape_" + std::to_string(row) + ".png");
}

} // namespace

void ShapeScreen::registerWithStoryboard() {
    static const ScreenRegistration<ShapeScreen> registration{
        "ShapeScreen",
        {{"collectionviewShapeImage", &ShapeScreen::collectionviewShapeImage},
         {"collectionviewSelectShape", &ShapeScreen::collectionviewSelectShape},
         {"ivShape", &ShapeScreen::ivShape},
         {"viewMain", &ShapeScreen::viewMain}},
        {{"btnDone:", &ShapeScreen::btnDone}, {"btnBack:", &ShapeScreen::btnBack}}};
}

bool ShapeScreen::isShapeList(const std::shared_ptr<UICollectionView>& collectionView) const {
    return collectionView == collectionviewSelectShape.lock();
}

std::shared_ptr<UIImage> ShapeScreen::tileImage(int row) const {
    if (arrOfSelectedImages.empty() || row < 0) return nullptr;
    return arrOfSelectedImages[size_t(row) % arrOfSelectedImages.size()];
}

int ShapeScreen::numberOfItemsInSection(const std::shared_ptr<UICollectionView>& collectionView, int) {
    return isShapeList(collectionView) ? kShapeCount : kTileCount;
}

std::shared_ptr<UICollectionViewCell>
ShapeScreen::cellForItemAtIndexPath(const std::shared_ptr<UICollectionView>& collectionView,
                                    const NSIndexPath& indexPath) {
    const bool shapes = isShapeList(collectionView);
    auto cell = CollectionViewCell::dequeue(
        collectionView, shapes ? "CollectionViewCellSelectShape" : "CollectionViewCellShapeImage", indexPath);
    if (auto imageView = cell ? cell->ivImage.lock() : nullptr)
        imageView->setImage(shapes ? shapeImage(indexPath.row()) : tileImage(indexPath.row()));
    return cell;
}

void ShapeScreen::didSelectItemAtIndexPath(const std::shared_ptr<UICollectionView>& collectionView,
                                           const NSIndexPath& indexPath) {
    if (!isShapeList(collectionView)) return;
    if (auto shape = ivShape.lock()) shape->setImage(shapeImage(indexPath.row()));
}

CGSize ShapeScreen::sizeForItemAtIndexPath(const std::shared_ptr<UICollectionView>& collectionView,
                                           const std::shared_ptr<UICollectionViewFlowLayout>&,
                                           const NSIndexPath&) {
    const CGSize frame = collectionView->frame().size;
    if (isShapeList(collectionView)) return CGSizeMake(frame.height - 16, frame.height - 16);
    return CGSizeMake(frame.width / kTilesPerRow, frame.width / kTilesPerRow);
}

void ShapeScreen::btnDone(Id) {
    saveSnapshotAndPreview(viewMain.lock());
}
