#include "platform/ui/collection/UICollectionViewFlowLayout.h"

#include "platform/foundation/SharedFromThis.h"
#include "platform/ui/collection/UICollectionView.h"
#include "platform/ui/collection/UICollectionViewDelegate.h"

#include <algorithm>

namespace {

// Sizes that add up to the available length exactly (a twentieth times twenty) must fit.
constexpr CGFloat kFitTolerance = 1e-6;

// Geometry in line terms: "along" runs inside a line, "across" is the direction in which
// lines follow each other. Vertical scrolling has rows (along = x); horizontal has columns.
struct Axes {
    bool vertical;

    CGFloat along(CGSize size) const { return vertical ? size.width : size.height; }
    CGFloat across(CGSize size) const { return vertical ? size.height : size.width; }
    CGFloat lineStart(const UIEdgeInsets& inset) const { return vertical ? inset.left : inset.top; }
    CGFloat lineEnd(const UIEdgeInsets& inset) const { return vertical ? inset.right : inset.bottom; }
    CGFloat sectionStart(const UIEdgeInsets& inset) const { return vertical ? inset.top : inset.left; }
    CGFloat sectionEnd(const UIEdgeInsets& inset) const { return vertical ? inset.bottom : inset.right; }
    CGRect frame(CGFloat alongPos, CGFloat acrossPos, CGSize size) const {
        return vertical ? CGRectMake(alongPos, acrossPos, size.width, size.height)
                        : CGRectMake(acrossPos, alongPos, size.width, size.height);
    }
};

// How many items from `first` fit on one line (always at least one).
size_t lineLength(const Axes& axes, const std::vector<CGSize>& sizes, size_t first, CGFloat available,
                  CGFloat spacing, CGFloat& used) {
    used = axes.along(sizes[first]);
    size_t end = first + 1;
    while (end < sizes.size() && used + spacing + axes.along(sizes[end]) <= available + kFitTolerance) {
        used += spacing + axes.along(sizes[end]);
        ++end;
    }
    return end - first;
}

// Places one line starting `across` and returns its thickness.
CGFloat placeLine(const Axes& axes, const UICollectionViewFlowLayout::Section& section, size_t first,
                  size_t count, CGFloat available, CGFloat used, CGFloat across,
                  std::vector<CGRect>& frames) {
    CGFloat thickness = 0;
    for (size_t i = first; i < first + count; ++i)
        thickness = std::max(thickness, axes.across(section.itemSizes[i]));
    CGFloat position = axes.lineStart(section.inset);
    CGFloat gap = section.interitemSpacing;
    if (count == 1)
        position += std::max<CGFloat>(0, (available - used) / 2);
    else
        gap += (available - used) / static_cast<CGFloat>(count - 1);
    for (size_t i = first; i < first + count; ++i) {
        CGSize size = section.itemSizes[i];
        frames.push_back(axes.frame(position, across + (thickness - axes.across(size)) / 2, size));
        position += axes.along(size) + gap;
    }
    return thickness;
}

// Lays out one section from `across`; returns where the next section starts.
CGFloat placeSection(const Axes& axes, CGSize boundsSize, const UICollectionViewFlowLayout::Section& section,
                     CGFloat across, std::vector<CGRect>& frames) {
    if (section.itemSizes.empty()) return across;
    CGFloat available = axes.along(boundsSize) - axes.lineStart(section.inset) - axes.lineEnd(section.inset);
    across += axes.sectionStart(section.inset);
    for (size_t first = 0; first < section.itemSizes.size();) {
        CGFloat used = 0;
        size_t count = lineLength(axes, section.itemSizes, first, available, section.interitemSpacing, used);
        across += placeLine(axes, section, first, count, available, used, across, frames);
        first += count;
        if (first < section.itemSizes.size()) across += section.lineSpacing;
    }
    return across + axes.sectionEnd(section.inset);
}

} // namespace

UICollectionViewFlowLayout::Geometry
UICollectionViewFlowLayout::computeGeometry(UICollectionViewScrollDirection direction, CGSize boundsSize,
                                            const std::vector<Section>& sections) {
    Axes axes{direction == UICollectionViewScrollDirection::Vertical};
    Geometry geometry;
    CGFloat across = 0;
    for (const Section& section : sections) {
        geometry.frames.emplace_back();
        geometry.frames.back().reserve(section.itemSizes.size());
        across = placeSection(axes, boundsSize, section, across, geometry.frames.back());
    }
    geometry.contentSize =
        axes.vertical ? CGSizeMake(boundsSize.width, across) : CGSizeMake(across, boundsSize.height);
    return geometry;
}

void UICollectionViewFlowLayout::setScrollDirection(UICollectionViewScrollDirection direction) {
    scrollDirection_ = direction;
    changed();
}

void UICollectionViewFlowLayout::setItemSize(CGSize size) {
    itemSize_ = size;
    changed();
}

void UICollectionViewFlowLayout::setSectionInset(const UIEdgeInsets& inset) {
    sectionInset_ = inset;
    changed();
}

void UICollectionViewFlowLayout::setMinimumLineSpacing(CGFloat spacing) {
    minimumLineSpacing_ = spacing;
    changed();
}

void UICollectionViewFlowLayout::setMinimumInteritemSpacing(CGFloat spacing) {
    minimumInteritemSpacing_ = spacing;
    changed();
}

void UICollectionViewFlowLayout::changed() {
    invalidateLayout();
    if (auto collectionView = collectionView_.lock()) collectionView->setNeedsLayout();
}

void UICollectionViewFlowLayout::invalidateLayout() {
    valid_ = false;
}

UICollectionViewFlowLayout::Section UICollectionViewFlowLayout::sectionInput(UICollectionView& collectionView,
                                                                             int section) {
    auto view = sharedFrom(&collectionView);
    auto self = sharedFrom(this);
    auto sizer = std::dynamic_pointer_cast<UICollectionViewDelegateFlowLayout>(collectionView.delegate());
    Section input;
    input.inset = sizer ? sizer->insetForSectionAtIndex(view, self, section) : sectionInset_;
    input.lineSpacing =
        sizer ? sizer->minimumLineSpacingForSectionAtIndex(view, self, section) : minimumLineSpacing_;
    input.interitemSpacing = sizer ? sizer->minimumInteritemSpacingForSectionAtIndex(view, self, section)
                                   : minimumInteritemSpacing_;
    int count = collectionView.numberOfItemsInSection(section);
    input.itemSizes.reserve(static_cast<size_t>(count));
    for (int item = 0; item < count; ++item) {
        CGSize size = sizer ? sizer->sizeForItemAtIndexPath(view, self, {item, section}) : itemSize_;
        input.itemSizes.push_back({std::max<CGFloat>(0, size.width), std::max<CGFloat>(0, size.height)});
    }
    return input;
}

void UICollectionViewFlowLayout::prepareLayout(UICollectionView& collectionView) {
    std::vector<Section> sections;
    int count = collectionView.numberOfSections();
    for (int section = 0; section < count; ++section)
        sections.push_back(sectionInput(collectionView, section));
    geometry_ = computeGeometry(scrollDirection_, collectionView.bounds().size, sections);
    valid_ = true;
}

std::optional<CGRect>
UICollectionViewFlowLayout::frameForItemAtIndexPath(const NSIndexPath& indexPath) const {
    if (indexPath.section() < 0 || indexPath.item() < 0) return std::nullopt;
    auto section = static_cast<size_t>(indexPath.section());
    auto item = static_cast<size_t>(indexPath.item());
    if (section >= geometry_.frames.size() || item >= geometry_.frames[section].size()) return std::nullopt;
    return geometry_.frames[section][item];
}

namespace {
bool meets(const CGRect& a, const CGRect& b) {
    return CGRectGetMinX(a) < CGRectGetMaxX(b) && CGRectGetMinX(b) < CGRectGetMaxX(a) &&
           CGRectGetMinY(a) < CGRectGetMaxY(b) && CGRectGetMinY(b) < CGRectGetMaxY(a);
}
} // namespace

std::vector<NSIndexPath> UICollectionViewFlowLayout::indexPathsForItemsInRect(const CGRect& rect) const {
    // Items run in order along the scroll direction, so a linear walk is plenty for the
    // few hundred items a screen has.
    std::vector<NSIndexPath> paths;
    for (size_t section = 0; section < geometry_.frames.size(); ++section) {
        const auto& frames = geometry_.frames[section];
        for (size_t item = 0; item < frames.size(); ++item) {
            if (meets(frames[item], rect))
                paths.emplace_back(static_cast<int>(item), static_cast<int>(section));
        }
    }
    return paths;
}

std::optional<NSIndexPath> UICollectionViewFlowLayout::indexPathForItemAtPoint(CGPoint point) const {
    for (size_t section = 0; section < geometry_.frames.size(); ++section) {
        const auto& frames = geometry_.frames[section];
        for (size_t item = 0; item < frames.size(); ++item) {
            if (CGRectContainsPoint(frames[item], point))
                return NSIndexPath(static_cast<int>(item), static_cast<int>(section));
        }
    }
    return std::nullopt;
}
