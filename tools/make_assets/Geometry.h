#pragma once

#include <cairo.h>
#include <initializer_list>
#include <utility>

// Path helpers shared by the shapes, pictures and icons. They add to the current path,
// except the fill* and stroke* ones, which also paint with the current source.

using Point = std::pair<double, double>;

void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry, double angle = 0);
void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius);
// A heart whose tip points down, `size` wide, centred on (cx, cy), turned by `angle`.
void heartPath(cairo_t* cr, double cx, double cy, double size, double angle = 0);
// A regular star or polygon: `points` outer corners, inner radius 0 for a polygon.
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double angle = 0);
void polygonPath(cairo_t* cr, std::initializer_list<Point> points);

// Fills the current path and strokes it with round joins: corners rounded by `radius`.
void fillRounded(cairo_t* cr, double radius);
void strokeRound(cairo_t* cr, double width);
