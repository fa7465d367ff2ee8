#pragma once

#include "platform/graphics/CGAffineTransform.h"

// Raw values as the platform numbers them.
enum class UIImageOrientation : int {
    Up = 0,
    Down = 1,
    Left = 2,
    Right = 3,
    UpMirrored = 4,
    DownMirrored = 5,
    LeftMirrored = 6,
    RightMirrored = 7,
};

// Left, Right and their mirrors show the stored bitmap with width and height exchanged.
bool UIImageOrientationSwapsSides(UIImageOrientation orientation);
// size with width and height exchanged when the orientation swaps sides: the displayed size of a
// stored bitmap, and the stored size of a displayed picture.
CGSize UIImageOrientationSwappedSize(CGSize size, UIImageOrientation orientation);

// In a y-up space: drawing the stored bitmap into (0, 0, stored width, stored height) through
// this transform shows it as displayed in (0, 0, displayed.width, displayed.height).
CGAffineTransform UIImageOrientationTransform(UIImageOrientation orientation, CGSize displayed);
