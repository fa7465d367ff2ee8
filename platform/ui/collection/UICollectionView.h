#pragma once

#include "platform/ui/collection/NSIndexPath.h"
#include "platform/ui/collection/UICollectionViewCell.h"
#include "platform/ui/collection/UICollectionViewDataSource.h"
#include "platform/ui/collection/UICollectionViewDelegate.h"
#include "platform/ui/collection/UICollectionViewFlowLayout.h"
#include "platform/ui/collection/UIScrollView.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

enum class UICollectionViewScrollPosition : unsigned {
    None = 0,
    Top = 1 << 0,
    CenteredVertically = 1 << 1,
    Bottom = 1 << 2,
    Left = 1 << 3,
    CenteredHorizontally = 1 << 4,
    Right = 1 << 5,
};

// A scrolling grid of cells placed by a flow layout. Only the items in view have cells:
// the data source configures them when they come into view, and cells that scroll away
// go back to a pool for their reuse identifier. Every tap on an item reaches the
// delegate's didSelectItemAtIndexPath.
class UICollectionView : public UIScrollView {
public:
    using CellFactory = std::function<std::shared_ptr<UICollectionViewCell>()>;

    explicit UICollectionView(const CGRect& frame = CGRectZero,
                              std::shared_ptr<UICollectionViewFlowLayout> layout = nullptr);
    static std::shared_ptr<UICollectionView>
    make(const CGRect& frame = CGRectZero, std::shared_ptr<UICollectionViewFlowLayout> layout = nullptr);

    std::shared_ptr<UICollectionViewFlowLayout> collectionViewLayout() const { return layout_; }
    std::shared_ptr<UICollectionViewDataSource> dataSource() const { return dataSource_.lock(); }
    void setDataSource(std::weak_ptr<UICollectionViewDataSource> dataSource);
    std::shared_ptr<UICollectionViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<UICollectionViewDelegate> delegate);

    // How cells of a reuse identifier are made (the storyboard registers its prototypes).
    void registerCellFactory(const std::string& reuseIdentifier, CellFactory factory);
    // A pooled cell of that identifier, else a new one. An identifier nobody registered is
    // a programming error: printed, then abort.
    std::shared_ptr<UICollectionViewCell>
    dequeueReusableCellWithReuseIdentifier(const std::string& reuseIdentifier, const NSIndexPath& indexPath);

    // Both take effect at the next layout pass, which comes before the next drawing, on
    // the next turn of the main queue, or when one of the queries below needs it.
    void reloadData();
    void reloadItemsAtIndexPaths(const std::vector<NSIndexPath>& indexPaths);

    // Counts as of the last reload.
    int numberOfSections();
    int numberOfItemsInSection(int section);
    // Null unless the item is in view.
    std::shared_ptr<UICollectionViewCell> cellForItemAtIndexPath(const NSIndexPath& indexPath);
    std::vector<std::shared_ptr<UICollectionViewCell>> visibleCells();
    std::vector<NSIndexPath> indexPathsForVisibleItems();
    std::optional<NSIndexPath> indexPathForCell(const UICollectionViewCell& cell);
    // point in this view's bounds space (content coordinates).
    std::optional<NSIndexPath> indexPathForItemAtPoint(CGPoint point);
    void scrollToItemAtIndexPath(const NSIndexPath& indexPath, UICollectionViewScrollPosition position,
                                 bool animated);

    void layoutSubviews() override;
    std::shared_ptr<UIView> hitTest(CGPoint point, const UIEvent* event) override;
    void touchesBegan(const UITouchSet& touches, const UIEvent& event) override;
    void touchesMoved(const UITouchSet& touches, const UIEvent& event) override;
    void touchesEnded(const UITouchSet& touches, const UIEvent& event) override;
    void touchesCancelled(const UITouchSet& touches, const UIEvent& event) override;

protected:
    void contentOffsetDidChange() override;
    void boundsSizeDidChange(CGSize oldSize) override;

private:
    void invalidate();
    void scheduleLayoutPass();
    void refreshCounts();
    void prepareGeometry();
    void recycleCells(const std::set<NSIndexPath>& inView);
    void recycle(const std::shared_ptr<UICollectionViewCell>& cell);
    void showCell(const NSIndexPath& indexPath);
    std::optional<NSIndexPath> itemUnderTouch(const UITouchSet& touches);

    std::shared_ptr<UICollectionViewFlowLayout> layout_;
    std::weak_ptr<UICollectionViewDataSource> dataSource_;
    std::weak_ptr<UICollectionViewDelegate> delegate_;
    std::map<std::string, CellFactory> factories_;
    std::map<std::string, std::vector<std::shared_ptr<UICollectionViewCell>>> pool_;
    std::map<NSIndexPath, std::shared_ptr<UICollectionViewCell>> visible_;
    std::set<NSIndexPath> itemsToReload_;
    std::vector<int> itemCounts_; // per section
    bool countsValid_ = false;
    bool reloadAll_ = false;
    bool inLayout_ = false;
    bool layoutPassScheduled_ = false;
    std::optional<NSIndexPath> touchedItem_;
};
