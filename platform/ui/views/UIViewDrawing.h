#pragma once

#include "platform/graphics/CGAffineTransform.h"

#include <cairo.h>

enum class UIViewContentMode : int;

// Small Cairo helpers shared by the view classes.
namespace UIViewDrawing {

// A rectangle, with rounded corners when radius > 0 (clamped to half the shorter side).
void addRoundedRect(cairo_t* cr, const CGRect& rect, CGFloat radius);
cairo_matrix_t toCairo(const CGAffineTransform& t);
// Where content of the given size lands inside bounds for a content mode.
CGRect placeContent(CGSize content, const CGRect& bounds, UIViewContentMode mode);
// The size a rectangle of user space takes on cr's device, in pixels.
CGSize deviceSize(cairo_t* cr, CGSize size);

} // namespace UIViewDrawing
