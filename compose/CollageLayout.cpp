#include "compose/CollageLayout.h"

#include "platform/graphics/UIGraphics.h"

namespace {

constexpr int kLargestPart = 5;
constexpr int kThumbnailSpacing = 2;

// The extent of each of `parts` equal cells along a side of `length`.
CGFloat cellExtent(CGFloat length, int parts, int spacing) {
    return (length - CGFloat(parts * spacing + spacing)) / CGFloat(parts);
}

// Where cell `index` starts along a side whose cells are `extent` long.
CGFloat cellStart(CGFloat extent, int index, int spacing) {
    return extent * CGFloat(index) + CGFloat(spacing * (index + 1));
}

} // namespace

std::vector<CollageSplit> collageSplits(int count) {
    std::vector<CollageSplit> splits;
    for (int i = 1; i <= kLargestPart; ++i)
        for (int j = 1; j <= kLargestPart; ++j) {
            if (i + j == count) splits.push_back({i, j});
            for (int k = 1; k <= kLargestPart; ++k)
                if (i + j + k == count) splits.push_back({i, j, k});
        }
    return splits;
}

std::vector<CGRect> collageCellFrames(const CollageSplit& split, CGSize size, int spacing, CollageAxis axis) {
    std::vector<CGRect> frames;
    const int lines = int(split.size());
    if (lines == 0) return frames;
    // "Across" runs from line to line (columns: x), "along" inside one line (columns: y).
    const bool columns = axis == CollageAxis::Columns;
    const CGFloat across = columns ? size.width : size.height;
    const CGFloat along = columns ? size.height : size.width;
    const CGFloat lineExtent = cellExtent(across, lines, spacing);
    for (int line = 0; line < lines; ++line) {
        const CGFloat lineStart = cellStart(lineExtent, line, spacing);
        const int cells = split[size_t(line)];
        const CGFloat extent = cellExtent(along, cells, spacing);
        for (int cell = 0; cell < cells; ++cell) {
            const CGFloat start = cellStart(extent, cell, spacing);
            frames.push_back(columns ? CGRectMake(lineStart, start, lineExtent, extent)
                                     : CGRectMake(start, lineStart, extent, lineExtent));
        }
    }
    return frames;
}

std::shared_ptr<UIImage> collageThumbnail(const CollageSplit& split, const CGRect& rect, CollageAxis axis,
                                          const std::shared_ptr<UIImage>& fill) {
    UIGraphicsBeginImageContextWithOptions(rect.size, false, 0);
    if (fill && UIGraphicsGetCurrentContext())
        for (const CGRect& cell : collageCellFrames(split, rect.size, kThumbnailSpacing, axis))
            fill->drawInRect(cell);
    auto thumbnail = UIGraphicsGetImageFromCurrentImageContext();
    UIGraphicsEndImageContext();
    return thumbnail;
}
