#pragma once

#include "tools/make_assets/Canvas.h"

// Blend pictures drawn as landscapes. Each paints a whole square canvas of 1080 pixels.
namespace blend {

void tree(Canvas& c);
void moonNight(Canvas& c);
void lake(Canvas& c);
void palmBeach(Canvas& c);
void skyline(Canvas& c);
void flock(Canvas& c);
void tropical(Canvas& c);
void foggyForest(Canvas& c);

} // namespace blend
