/*
 * Defines thirty opening outlines. Each builds paths in a 100 x 100 design box and fills or
 * strokes them with the caller's current source and transform. shapeOutlines returns them in a
 * fixed order, and that order, not the order of the definitions, sets each overlay's index. Most
 * outlines paint in several separate fill and stroke steps. Some leave context settings changed:
 * badge sets the fill rule and note sets the line width, while moon wraps its operator change in
 * save and restore.
 */
#include "tools/make_assets/ShapeOutlines.h"

#include "tools/make_assets/Geometry.h"

#include <cmath>

namespace {

void heart(cairo_t* cr) {
    heartPath(cr, 50, 50, 84);
    cairo_fill(cr);
}

void circle(cairo_t* cr) {
    cairo_arc(cr, 50, 50, 40, 0, 2 * M_PI);
    cairo_fill(cr);
}

void star(cairo_t* cr) {
    starPath(cr, 50, 54, 42, 19, 5);
    fillRounded(cr, 3);
}

void hexagon(cairo_t* cr) {
    starPath(cr, 50, 50, 38, 0, 6, M_PI / 6);
    fillRounded(cr, 4);
}

// cairo_arc joins the first circle's end to the second circle's start with a straight segment.
// That segment runs inside the filled area, so it stays hidden. A new sub-path is started before
// the third circle.
void cloud(cairo_t* cr) {
    cairo_arc(cr, 32, 56, 17, 0, 2 * M_PI);
    cairo_arc(cr, 52, 42, 23, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 71, 55, 16, 0, 2 * M_PI);
    roundedRectPath(cr, 12, 52, 76, 24, 12);
    cairo_fill(cr);
}

// The body runs from the notch at (50, 34) round to the dimple at (50, 87) and back. The leaf
// ellipse and the stroked stem are painted separately, after the body.
void apple(cairo_t* cr) {
    cairo_move_to(cr, 50, 34);
    cairo_curve_to(cr, 40, 25, 14, 26, 14, 54);
    cairo_curve_to(cr, 14, 74, 28, 90, 39, 90);
    cairo_curve_to(cr, 44, 90, 46, 87, 50, 87);
    cairo_curve_to(cr, 54, 87, 56, 90, 61, 90);
    cairo_curve_to(cr, 72, 90, 86, 74, 86, 54);
    cairo_curve_to(cr, 86, 26, 60, 25, 50, 34);
    cairo_fill(cr);
    ellipsePath(cr, 61, 17, 10, 5, -0.6);
    cairo_fill(cr);
    cairo_move_to(cr, 50, 33);
    cairo_curve_to(cr, 50, 26, 51, 21, 54, 17);
    strokeRound(cr, 4);
}

// For each side, the x offsets and rotation signs flip, so the right wings mirror the left. The
// upper and lower wing are filled together and the antenna is stroked. The body ellipse is filled
// last, over the wing roots.
void butterfly(cairo_t* cr) {
    for (int side : {-1, 1}) {
        ellipsePath(cr, 50 + side * 20, 36, 20, 15, side * -0.55);
        ellipsePath(cr, 50 + side * 15, 63, 14, 11, side * 0.6);
        cairo_fill(cr);
        cairo_move_to(cr, 50, 30);
        cairo_curve_to(cr, 50 + side * 2, 22, 50 + side * 6, 16, 50 + side * 11, 13);
        strokeRound(cr, 2.5);
    }
    ellipsePath(cr, 50, 50, 3.5, 20);
    cairo_fill(cr);
}

// Each letter begins with its own move_to, so the strokes do not join between letters. All three
// letters share one 10-unit stroke.
void love(cairo_t* cr) {
    cairo_move_to(cr, 19, 16); // L
    cairo_line_to(cr, 19, 44);
    cairo_line_to(cr, 40, 44);
    cairo_move_to(cr, 19, 56); // V
    cairo_line_to(cr, 30, 84);
    cairo_line_to(cr, 41, 56);
    cairo_move_to(cr, 81, 56); // E
    cairo_line_to(cr, 60, 56);
    cairo_line_to(cr, 60, 84);
    cairo_line_to(cr, 81, 84);
    cairo_move_to(cr, 60, 70);
    cairo_line_to(cr, 76, 70);
    strokeRound(cr, 10);
    heartPath(cr, 70, 31, 32); // the O
    cairo_fill(cr);
}

void paw(cairo_t* cr) {
    cairo_move_to(cr, 50, 50);
    cairo_curve_to(cr, 66, 50, 78, 66, 76, 76);
    cairo_curve_to(cr, 74, 88, 60, 84, 50, 84);
    cairo_curve_to(cr, 40, 84, 26, 88, 24, 76);
    cairo_curve_to(cr, 22, 66, 34, 50, 50, 50);
    cairo_fill(cr);
    ellipsePath(cr, 22, 44, 8.5, 11, -0.45);
    ellipsePath(cr, 39, 27, 9, 12, -0.15);
    ellipsePath(cr, 61, 27, 9, 12, 0.15);
    ellipsePath(cr, 78, 44, 8.5, 11, 0.45);
    cairo_fill(cr);
}

void diamond(cairo_t* cr) {
    polygonPath(cr, {{32, 20}, {68, 20}, {86, 40}, {50, 84}, {14, 40}});
    fillRounded(cr, 3);
}

void flower(cairo_t* cr) {
    for (int i = 0; i < 8; ++i) {
        double a = i * M_PI / 4;
        ellipsePath(cr, 50 + 25 * std::cos(a), 50 + 25 * std::sin(a), 18, 9.5, a);
    }
    cairo_new_sub_path(cr);
    cairo_arc(cr, 50, 50, 14, 0, 2 * M_PI);
    cairo_fill(cr);
}

void roundedSquare(cairo_t* cr) {
    roundedRectPath(cr, 14, 14, 72, 72, 16);
    cairo_fill(cr);
}

void triangle(cairo_t* cr) {
    polygonPath(cr, {{50, 16}, {86, 80}, {14, 80}});
    fillRounded(cr, 5);
}

// Fills a disc, then erases a second, offset disc with CLEAR, which leaves a crescent. In a
// coverage mask the erased part reads as zero, like the area outside the shape. save and restore
// keep the operator change from reaching later drawing.
void moon(cairo_t* cr) {
    cairo_arc(cr, 48, 52, 38, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_arc(cr, 66, 40, 31, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_restore(cr);
}

void drop(cairo_t* cr) {
    cairo_move_to(cr, 50, 10);
    cairo_curve_to(cr, 58, 28, 77, 42, 77, 62);
    // With y pointing down, angles 0 to π sweep through the bottom, from (77, 62) via (50, 89) to
    // (23, 62). That forms the round base of the drop.
    cairo_arc(cr, 50, 62, 27, 0, M_PI);
    cairo_curve_to(cr, 23, 42, 42, 28, 50, 10);
    cairo_fill(cr);
}

void leaf(cairo_t* cr) {
    cairo_move_to(cr, 24, 76);
    cairo_curve_to(cr, 16, 42, 44, 16, 86, 14);
    cairo_curve_to(cr, 88, 56, 60, 84, 24, 76);
    cairo_fill(cr);
    cairo_move_to(cr, 26, 74);
    cairo_line_to(cr, 14, 88);
    strokeRound(cr, 4);
}

void house(cairo_t* cr) {
    polygonPath(cr, {{50, 16}, {86, 46}, {86, 86}, {14, 86}, {14, 46}});
    fillRounded(cr, 3);
    roundedRectPath(cr, 64, 18, 11, 22, 2);
    cairo_fill(cr);
}

void cat(cairo_t* cr) {
    ellipsePath(cr, 50, 58, 36, 30);
    cairo_fill(cr);
    polygonPath(cr, {{18, 16}, {44, 34}, {20, 52}});
    polygonPath(cr, {{82, 16}, {56, 34}, {80, 52}});
    fillRounded(cr, 3);
}

void bear(cairo_t* cr) {
    cairo_arc(cr, 50, 56, 32, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 24, 28, 13, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 76, 28, 13, 0, 2 * M_PI);
    cairo_fill(cr);
}

void bubble(cairo_t* cr) {
    roundedRectPath(cr, 12, 16, 76, 56, 18);
    cairo_fill(cr);
    polygonPath(cr, {{28, 66}, {22, 88}, {46, 68}});
    fillRounded(cr, 2);
}

// The A is drawn as one 15-unit round stroke: two legs meeting at the apex, plus a separate
// crossbar at y 62.
void letterA(cairo_t* cr) {
    cairo_move_to(cr, 20, 86);
    cairo_line_to(cr, 50, 16);
    cairo_line_to(cr, 80, 86);
    cairo_move_to(cr, 33, 62);
    cairo_line_to(cr, 67, 62);
    strokeRound(cr, 15);
}

void sun(cairo_t* cr) {
    cairo_arc(cr, 50, 50, 24, 0, 2 * M_PI);
    cairo_fill(cr);
    // There are 12 rays, one every 30°, running from radius 32 to 42. That leaves a gap of 8 units
    // outside the disc of radius 24.
    for (int i = 0; i < 12; ++i) {
        double a = i * M_PI / 6;
        cairo_move_to(cr, 50 + 32 * std::cos(a), 50 + 32 * std::sin(a));
        cairo_line_to(cr, 50 + 42 * std::cos(a), 50 + 42 * std::sin(a));
    }
    strokeRound(cr, 7);
}

void bolt(cairo_t* cr) {
    polygonPath(cr, {{60, 10}, {24, 56}, {47, 56}, {38, 90}, {76, 42}, {54, 42}, {66, 10}});
    fillRounded(cr, 2.5);
}

void clover(cairo_t* cr) {
    // Four hearts whose tips meet in the middle.
    constexpr double kSize = 40, kTipOffset = 14.5 * kSize / 32;
    for (int i = 0; i < 4; ++i) {
        double a = i * M_PI / 2 + M_PI / 4;
        heartPath(cr, 50 + kTipOffset * std::sin(a), 46 - kTipOffset * std::cos(a), kSize, a);
        cairo_fill(cr);
    }
    cairo_move_to(cr, 50, 48);
    cairo_curve_to(cr, 52, 64, 58, 78, 68, 90);
    strokeRound(cr, 5);
}

void badge(cairo_t* cr) {
    // Sixteen bump circles of radius 8 sit on the rim of a disc of radius 34. Neighbouring centres
    // are 68 * sin(π/16), about 13.3, apart, which is less than 16, so the bumps overlap. The
    // winding rule makes the overlaps add up rather than cancel. This rule stays set on the
    // context afterwards.
    cairo_arc(cr, 50, 50, 34, 0, 2 * M_PI);
    for (int i = 0; i < 16; ++i) {
        double a = i * M_PI / 8;
        cairo_new_sub_path(cr);
        cairo_arc(cr, 50 + 34 * std::cos(a), 50 + 34 * std::sin(a), 8, 0, 2 * M_PI);
    }
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_fill(cr);
}

void hearts(cairo_t* cr) {
    heartPath(cr, 38, 58, 54, -0.25);
    cairo_fill(cr);
    heartPath(cr, 70, 30, 30, 0.3);
    cairo_fill(cr);
    heartPath(cr, 76, 74, 22, 0.35);
    cairo_fill(cr);
}

// The two note heads are filled together, then the slanted beam is filled. The stems are stroked
// with width 6, which is left set on the context.
void note(cairo_t* cr) {
    ellipsePath(cr, 29, 76, 12, 9, -0.35);
    ellipsePath(cr, 71, 68, 12, 9, -0.35);
    cairo_fill(cr);
    polygonPath(cr, {{35, 26}, {80, 14}, {80, 27}, {35, 39}});
    fillRounded(cr, 1.5);
    cairo_move_to(cr, 37, 74);
    cairo_line_to(cr, 37, 30);
    cairo_move_to(cr, 79, 66);
    cairo_line_to(cr, 79, 18);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
}

void crown(cairo_t* cr) {
    // The crown points, the three balls and the base band are separate fills. The balls and band
    // share one fill because each ball starts a new sub-path.
    polygonPath(cr, {{16, 78}, {14, 34}, {33, 54}, {50, 24}, {67, 54}, {86, 34}, {84, 78}});
    fillRounded(cr, 3);
    for (Point p : {Point{14, 30}, Point{50, 19}, Point{86, 30}}) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, p.first, p.second, 6, 0, 2 * M_PI);
    }
    roundedRectPath(cr, 14, 80, 72, 9, 3);
    cairo_fill(cr);
}

void tree(cairo_t* cr) {
    polygonPath(cr, {{50, 10}, {70, 36}, {30, 36}});
    polygonPath(cr, {{50, 24}, {78, 58}, {22, 58}});
    polygonPath(cr, {{50, 40}, {86, 80}, {14, 80}});
    fillRounded(cr, 3);
    roundedRectPath(cr, 43, 76, 14, 16, 2);
    cairo_fill(cr);
}

void umbrella(cairo_t* cr) {
    // The canopy's top half runs over the top from (10, 52) to (90, 52). The three reverse arcs,
    // taken right to left, bulge upward and scallop the lower edge. Their centres at 76.7, 50 and
    // 23.3, each with radius 13.3, together span 10 to 90.
    cairo_arc(cr, 50, 52, 40, M_PI, 2 * M_PI);
    for (int i = 2; i >= 0; --i)
        cairo_arc_negative(cr, 23.3 + i * 26.7, 52, 13.3, 0, M_PI);
    cairo_fill(cr);
    cairo_move_to(cr, 50, 46);
    cairo_line_to(cr, 50, 80);
    // The handle drops from y 46 to 80, then hooks left along a half circle through (42, 88) to
    // (34, 80).
    cairo_arc(cr, 42, 80, 8, 0, M_PI);
    strokeRound(cr, 6);
}

} // namespace

const std::vector<ShapeOutline>& shapeOutlines() {
    // The function-local static is built once, on first call, and the returned reference stays
    // valid for the whole program.
    static const std::vector<ShapeOutline> outlines = {
        heart,    circle, star, hexagon, cloud, apple,  butterfly, love,  paw,  diamond,
        flower,   bubble, moon, letterA, drop,  leaf,   house,     cat,   bear, roundedSquare,
        triangle, sun,    bolt, clover,  badge, hearts, note,      crown, tree, umbrella};
    return outlines;
}
