#pragma once

#include <cairo.h>
#include <vector>

// The openings of the shape overlays. Each draws its opening in a 100 x 100 design box with
// the current source (fills and strokes; CAIRO_OPERATOR_CLEAR for holes inside the opening).
using ShapeOutline = void (*)(cairo_t* cr);

const std::vector<ShapeOutline>& shapeOutlines();
