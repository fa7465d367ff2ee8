#pragma once

#include "platform/graphics/PixelLayout.h"

// Averages blocks of kx by ky pixels (partial blocks at the right and bottom edges average
// what they hold). A cheap first stage before fine filtering of large reductions.
OwnedBitmap boxReduce(const BitmapView& source, size_t kx, size_t ky);
