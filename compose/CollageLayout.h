#pragma once

#include "platform/graphics/CGGeometry.h"
#include "platform/graphics/UIImage.h"

#include <memory>
#include <vector>

// How many photos stand in each column (from the left) or each row (from the top).
using CollageSplit = std::vector<int>;

enum class CollageAxis { Columns, Rows };

// Every split of count photos into two or three parts of one to five photos, in
// lexicographic order ([i, j] just before the [i, j, k]). None for fewer than two or more
// than fifteen photos.
std::vector<CollageSplit> collageSplits(int count);

// The cell frames of a split inside a view of the given size, spacing between the cells and
// around them, in the order the photos fill them: column by column from the left, each from
// the top (rows: row by row from the top, each from the left). Products of whole numbers are
// taken as whole numbers and nothing is rounded or clamped, so a spacing too large for the
// size gives cells of zero or negative extent.
std::vector<CGRect> collageCellFrames(const CollageSplit& split, CGSize size, int spacing, CollageAxis axis);

// The split's geometry with a spacing of 2 points drawn as `fill` stretched into every cell
// on a transparent ground of rect's size, at the main screen's scale. Null when rect holds
// no pixel.
std::shared_ptr<UIImage> collageThumbnail(const CollageSplit& split, const CGRect& rect, CollageAxis axis,
                                          const std::shared_ptr<UIImage>& fill);
