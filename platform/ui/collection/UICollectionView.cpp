#include "platform/ui/collection/UICollectionView.h"

#include "platform/dispatch/DispatchQueue.h"
#include "platform/foundation/SharedFromThis.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

UICollectionView::UICollectionView(const CGRect& frame, std::shared_ptr<UICollectionViewFlowLayout> layout)
    : UIScrollView(frame),
      layout_(layout ? std::move(layout) : std::make_shared<UICollectionViewFlowLayout>()) {}

std::shared_ptr<UICollectionView> UICollectionView::make(const CGRect& frame,
                                                         std::shared_ptr<UICollectionViewFlowLayout> layout) {
    return std::make_shared<UICollectionView>(frame, std::move(layout));
}

void UICollectionView::setDataSource(std::weak_ptr<UICollectionViewDataSource> dataSource) {
    dataSource_ = std::move(dataSource);
    reloadData();
}

void UICollectionView::setDelegate(std::weak_ptr<UICollectionViewDelegate> delegate) {
    delegate_ = std::move(delegate);
    invalidate(); // sizes may come from the delegate now
}

void UICollectionView::registerCellFactory(const std::string& reuseIdentifier, CellFactory factory) {
    factories_[reuseIdentifier] = std::move(factory);
}

std::shared_ptr<UICollectionViewCell>
UICollectionView::dequeueReusableCellWithReuseIdentifier(const std::string& reuseIdentifier,
                                                         const NSIndexPath& /*indexPath*/) {
    auto& pooled = pool_[reuseIdentifier];
    if (!pooled.empty()) {
        auto cell = std::move(pooled.back());
        pooled.pop_back();
        cell->prepareForReuse();
        return cell;
    }
    auto factory = factories_.find(reuseIdentifier);
    if (factory == factories_.end()) {
        std::fprintf(stderr, "UICollectionView: no cell is registered for the reuse identifier '%s'\n",
                     reuseIdentifier.c_str());
        std::abort();
    }
    auto cell = factory->second();
    cell->setReuseIdentifier(reuseIdentifier);
    return cell;
}

void UICollectionView::reloadData() {
    countsValid_ = false;
    reloadAll_ = true;
    invalidate();
}

void UICollectionView::reloadItemsAtIndexPaths(const std::vector<NSIndexPath>& indexPaths) {
    itemsToReload_.insert(indexPaths.begin(), indexPaths.end());
    invalidate(); // the reloaded items may change size
}

void UICollectionView::invalidate() {
    layout_->invalidateLayout();
    setNeedsLayout();
    scheduleLayoutPass();
}

void UICollectionView::scheduleLayoutPass() {
    // Views are laid out before drawing; this also brings the cells in when nothing draws
    // (headless runs), so that they can be found and tapped.
    if (layoutPassScheduled_) return;
    layoutPassScheduled_ = true;
    std::weak_ptr<UICollectionView> weak =
        std::static_pointer_cast<UICollectionView>(weak_from_this().lock());
    if (weak.expired()) {
        layoutPassScheduled_ = false;
        return;
    }
    DispatchQueue::main()->async([weak] {
        if (auto view = weak.lock()) {
            view->layoutPassScheduled_ = false;
            view->layoutIfNeeded();
        }
    });
}

void UICollectionView::refreshCounts() {
    itemCounts_.clear();
    countsValid_ = true;
    auto source = dataSource();
    if (!source) return;
    auto me = sharedFrom(this);
    int sections = std::max(0, source->numberOfSectionsInCollectionView(me));
    for (int section = 0; section < sections; ++section)
        itemCounts_.push_back(std::max(0, source->numberOfItemsInSection(me, section)));
}

int UICollectionView::numberOfSections() {
    if (!countsValid_) refreshCounts();
    return static_cast<int>(itemCounts_.size());
}

int UICollectionView::numberOfItemsInSection(int section) {
    if (!countsValid_) refreshCounts();
    if (section < 0 || section >= static_cast<int>(itemCounts_.size())) return 0;
    return itemCounts_[static_cast<size_t>(section)];
}

void UICollectionView::prepareGeometry() {
    layout_->collectionView_ = sharedFrom(this);
    if (!countsValid_) refreshCounts();
    if (layout_->isValid()) return;
    layout_->prepareLayout(*this);
    setContentSize(layout_->collectionViewContentSize());
    CGPoint clamped = clampedContentOffset(contentOffset());
    if (clamped != contentOffset()) setContentOffset(clamped);
}

void UICollectionView::layoutSubviews() {
    inLayout_ = true;
    prepareGeometry();
    std::vector<NSIndexPath> inView = layout_->indexPathsForItemsInRect(bounds());
    recycleCells({inView.begin(), inView.end()});
    for (const NSIndexPath& indexPath : inView) {
        if (!visible_.count(indexPath)) showCell(indexPath);
    }
    itemsToReload_.clear();
    reloadAll_ = false;
    inLayout_ = false;
}

// Cells out of view, or of items to configure again, go back to their pools.
void UICollectionView::recycleCells(const std::set<NSIndexPath>& inView) {
    for (auto it = visible_.begin(); it != visible_.end();) {
        bool keep = !reloadAll_ && inView.count(it->first) && !itemsToReload_.count(it->first);
        if (keep) {
            ++it;
            continue;
        }
        recycle(it->second);
        it = visible_.erase(it);
    }
}

void UICollectionView::recycle(const std::shared_ptr<UICollectionViewCell>& cell) {
    cell->removeFromSuperview();
    pool_[cell->reuseIdentifier()].push_back(cell);
}

void UICollectionView::showCell(const NSIndexPath& indexPath) {
    auto source = dataSource();
    auto frame = layout_->frameForItemAtIndexPath(indexPath);
    if (!source || !frame) return;
    auto cell = source->cellForItemAtIndexPath(sharedFrom(this), indexPath);
    if (!cell) {
        std::fprintf(stderr, "UICollectionView: the data source gave no cell for item %s\n",
                     indexPath.description().c_str());
        std::abort();
    }
    cell->setFrame(*frame);
    if (cell->superview().get() != this) addSubview(cell);
    visible_[indexPath] = cell;
}

std::shared_ptr<UICollectionViewCell> UICollectionView::cellForItemAtIndexPath(const NSIndexPath& indexPath) {
    layoutIfNeeded();
    auto found = visible_.find(indexPath);
    return found == visible_.end() ? nullptr : found->second;
}

std::vector<std::shared_ptr<UICollectionViewCell>> UICollectionView::visibleCells() {
    layoutIfNeeded();
    std::vector<std::shared_ptr<UICollectionViewCell>> cells;
    for (const auto& [indexPath, cell] : visible_)
        cells.push_back(cell);
    return cells;
}

std::vector<NSIndexPath> UICollectionView::indexPathsForVisibleItems() {
    layoutIfNeeded();
    std::vector<NSIndexPath> paths;
    for (const auto& [indexPath, cell] : visible_)
        paths.push_back(indexPath);
    return paths;
}

std::optional<NSIndexPath> UICollectionView::indexPathForCell(const UICollectionViewCell& cell) {
    layoutIfNeeded();
    for (const auto& [indexPath, visibleCell] : visible_) {
        if (visibleCell.get() == &cell) return indexPath;
    }
    return std::nullopt;
}

std::optional<NSIndexPath> UICollectionView::indexPathForItemAtPoint(CGPoint point) {
    layoutIfNeeded();
    return layout_->indexPathForItemAtPoint(point);
}

namespace {

bool has(UICollectionViewScrollPosition position, UICollectionViewScrollPosition flag) {
    return (static_cast<unsigned>(position) & static_cast<unsigned>(flag)) != 0;
}

// The offset along one axis that puts [start, end) at the asked place in a window of `length`.
CGFloat axisOffset(CGFloat current, CGFloat start, CGFloat end, CGFloat length, bool atStart, bool centred,
                   bool atEnd) {
    if (atStart) return start;
    if (centred) return (start + end - length) / 2;
    if (atEnd) return end - length;
    if (start < current) return start; // just enough to bring it into view
    if (end > current + length) return end - length;
    return current;
}

} // namespace

void UICollectionView::scrollToItemAtIndexPath(const NSIndexPath& indexPath,
                                               UICollectionViewScrollPosition position, bool animated) {
    layoutIfNeeded();
    auto frame = layout_->frameForItemAtIndexPath(indexPath);
    if (!frame) return;
    using P = UICollectionViewScrollPosition;
    CGPoint current = contentOffset();
    CGSize size = bounds().size;
    CGPoint target{
        axisOffset(current.x, CGRectGetMinX(*frame), CGRectGetMaxX(*frame), size.width,
                   has(position, P::Left), has(position, P::CenteredHorizontally), has(position, P::Right)),
        axisOffset(current.y, CGRectGetMinY(*frame), CGRectGetMaxY(*frame), size.height,
                   has(position, P::Top), has(position, P::CenteredVertically), has(position, P::Bottom))};
    setContentOffset(clampedContentOffset(target), animated);
}

void UICollectionView::contentOffsetDidChange() {
    if (!inLayout_) setNeedsLayout();
}

void UICollectionView::boundsSizeDidChange(CGSize oldSize) {
    UIScrollView::boundsSizeDidChange(oldSize);
    invalidate();
}

std::shared_ptr<UIView> UICollectionView::hitTest(CGPoint point, const UIEvent* event) {
    layoutIfNeeded(); // the cells must be in place to be hit
    return UIScrollView::hitTest(point, event);
}

std::optional<NSIndexPath> UICollectionView::itemUnderTouch(const UITouchSet& touches) {
    if (touches.size() != 1) return std::nullopt;
    return indexPathForItemAtPoint(touches.front()->locationInView(this));
}

void UICollectionView::touchesBegan(const UITouchSet& touches, const UIEvent& event) {
    touchedItem_ = event.allTouches().size() == 1 ? itemUnderTouch(touches) : std::nullopt;
}

void UICollectionView::touchesMoved(const UITouchSet& /*touches*/, const UIEvent& /*event*/) {}

void UICollectionView::touchesEnded(const UITouchSet& touches, const UIEvent& /*event*/) {
    auto began = std::exchange(touchedItem_, std::nullopt);
    if (!began || itemUnderTouch(touches) != began) return;
    if (auto listener = delegate()) listener->didSelectItemAtIndexPath(sharedFrom(this), *began);
}

void UICollectionView::touchesCancelled(const UITouchSet& /*touches*/, const UIEvent& /*event*/) {
    touchedItem_.reset();
}
