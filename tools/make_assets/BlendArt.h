#pragma once

#include "tools/make_assets/Canvas.h"

// Blend pictures drawn as art. Each paints a whole square canvas of 1080 pixels.
namespace blend {

void meadow(Canvas& c);
void bauhaus(Canvas& c);
void butterflies(Canvas& c);
void floatingHearts(Canvas& c);
void lowPoly(Canvas& c);
void mandala(Canvas& c);

} // namespace blend
