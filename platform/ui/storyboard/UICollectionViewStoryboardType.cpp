#include "platform/ui/collection/UICollectionView.h"
#include "platform/ui/storyboard/PlatformStoryboardTypes.h"

// The flow layout's keys; "dataSource", "delegate" and "prototypes" connect the collection
// view to its scene (StoryboardViewBuilder).
void registerUICollectionViewStoryboardType(StoryboardRegistry& registry) {
    static const StoryboardChoices<UICollectionViewScrollDirection> directions{
        {"vertical", UICollectionViewScrollDirection::Vertical},
        {"horizontal", UICollectionViewScrollDirection::Horizontal}};
    const ViewRegistration<UICollectionView, UIView> registration(
        registry, "UICollectionView",
        {{"scrollDirection", directions,
          [](UICollectionView& view, UICollectionViewScrollDirection direction) {
              view.collectionViewLayout()->setScrollDirection(direction);
          }},
         {"itemSize",
          [](UICollectionView& view, CGSize size) { view.collectionViewLayout()->setItemSize(size); }},
         {"sectionInset", [](UICollectionView& view,
                             UIEdgeInsets inset) { view.collectionViewLayout()->setSectionInset(inset); }},
         {"minimumLineSpacing",
          [](UICollectionView& view, CGFloat spacing) {
              view.collectionViewLayout()->setMinimumLineSpacing(spacing);
          }},
         {"minimumInteritemSpacing", [](UICollectionView& view, CGFloat spacing) {
              view.collectionViewLayout()->setMinimumInteritemSpacing(spacing);
          }}});
}
