#pragma once

#include "platform/foundation/NSObject.h"
#include "platform/graphics/CGGeometry.h"
#include "platform/ui/collection/NSIndexPath.h"
#include "platform/ui/collection/UIScrollView.h"

#include <optional>
#include <vector>

class UICollectionView;

enum class UICollectionViewScrollDirection : int { Vertical = 0, Horizontal = 1 };

// Lays items out in lines: rows that fill downwards when scrolling vertically, columns that
// fill rightwards when scrolling horizontally. Sizes, insets and spacings come from the
// collection view's delegate when it is a UICollectionViewDelegateFlowLayout, else from
// the properties here.
class UICollectionViewFlowLayout : public NSObject {
public:
    UICollectionViewScrollDirection scrollDirection() const { return scrollDirection_; }
    void setScrollDirection(UICollectionViewScrollDirection direction);
    CGSize itemSize() const { return itemSize_; }
    void setItemSize(CGSize size);
    UIEdgeInsets sectionInset() const { return sectionInset_; }
    void setSectionInset(const UIEdgeInsets& inset);
    // Between lines, and between items of one line.
    CGFloat minimumLineSpacing() const { return minimumLineSpacing_; }
    void setMinimumLineSpacing(CGFloat spacing);
    CGFloat minimumInteritemSpacing() const { return minimumInteritemSpacing_; }
    void setMinimumInteritemSpacing(CGFloat spacing);

    // One section's input to the geometry.
    struct Section {
        UIEdgeInsets inset;
        CGFloat lineSpacing = 0;
        CGFloat interitemSpacing = 0;
        std::vector<CGSize> itemSizes;
    };
    struct Geometry {
        std::vector<std::vector<CGRect>> frames; // by section, then item
        CGSize contentSize;
    };
    // The frames of every item for a view of the given bounds size. Each line takes as many
    // items as fit (at least one); a line of several items is spread over the full width
    // (first item at the start, last at the end), a lone item is centred; items are
    // centred across their line.
    static Geometry computeGeometry(UICollectionViewScrollDirection direction, CGSize boundsSize,
                                    const std::vector<Section>& sections);

    // Asks the collection view's data source and delegate, then computes the geometry.
    void prepareLayout(UICollectionView& collectionView);
    void invalidateLayout();
    bool isValid() const { return valid_; }
    CGSize collectionViewContentSize() const { return geometry_.contentSize; }
    std::optional<CGRect> frameForItemAtIndexPath(const NSIndexPath& indexPath) const;
    // Items whose frames meet the rectangle, in index-path order.
    std::vector<NSIndexPath> indexPathsForItemsInRect(const CGRect& rect) const;
    std::optional<NSIndexPath> indexPathForItemAtPoint(CGPoint point) const;

private:
    Section sectionInput(UICollectionView& collectionView, int section);
    void changed();

    UICollectionViewScrollDirection scrollDirection_ = UICollectionViewScrollDirection::Vertical;
    CGSize itemSize_{50, 50};
    UIEdgeInsets sectionInset_;
    CGFloat minimumLineSpacing_ = 10;
    CGFloat minimumInteritemSpacing_ = 10;
    std::weak_ptr<UICollectionView> collectionView_; // the view using this layout, told of changes
    Geometry geometry_;
    bool valid_ = false;

    friend class UICollectionView;
};
