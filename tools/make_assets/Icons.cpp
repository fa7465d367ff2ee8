// The toolbar and home-screen icons: dark rounded strokes on a transparent ground, drawn on a
// 24-unit grid and written at 128 x 128 pixels (64 points at scale 2).

#include "tools/make_assets/Asset.h"
#include "tools/make_assets/Color.h"
#include "tools/make_assets/Geometry.h"

#include <cmath>

namespace {

constexpr int kPixels = 128;
constexpr double kGrid = 24;
constexpr double kStroke = 1.7;
constexpr Rgb kInk = hex(0x1C1C1E);

void line(cairo_t* cr, std::initializer_list<Point> points) {
    cairo_new_sub_path(cr);
    for (auto [x, y] : points)
        cairo_line_to(cr, x, y);
}

void stroke(cairo_t* cr) {
    strokeRound(cr, kStroke);
}

void camera(cairo_t* cr) {
    roundedRectPath(cr, 2.5, 7, 19, 13.5, 3);
    stroke(cr);
    line(cr, {{7.5, 7}, {9, 4.5}, {15, 4.5}, {16.5, 7}});
    stroke(cr);
    cairo_arc(cr, 12, 13.5, 3.8, 0, 2 * M_PI);
    stroke(cr);
    cairo_arc(cr, 18.2, 10, 0.9, 0, 2 * M_PI);
    cairo_fill(cr);
}

void photo(cairo_t* cr) {
    roundedRectPath(cr, 3, 4, 18, 16, 3);
    stroke(cr);
    line(cr, {{3.8, 17.5}, {9, 12}, {13.5, 16.5}, {16, 14}, {20.2, 18.2}});
    stroke(cr);
    cairo_arc(cr, 15.5, 8.8, 1.7, 0, 2 * M_PI);
    stroke(cr);
}

void collage(cairo_t* cr) {
    roundedRectPath(cr, 3, 3, 18, 18, 3);
    line(cr, {{11, 3}, {11, 21}});
    line(cr, {{11, 12}, {21, 12}});
    stroke(cr);
}

void shape(cairo_t* cr) {
    heartPath(cr, 12, 12.4, 18.5);
    stroke(cr);
}

void blend(cairo_t* cr) {
    cairo_save(cr);
    cairo_arc(cr, 9, 12, 6.5, 0, 2 * M_PI);
    cairo_clip(cr);
    cairo_arc(cr, 15, 12, 6.5, 0, 2 * M_PI);
    setSource(cr, kInk, 0.35);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_arc(cr, 9, 12, 6.5, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 15, 12, 6.5, 0, 2 * M_PI);
    stroke(cr);
}

void mywork(cairo_t* cr) {
    // A stack of pictures: the back sheet shows only where the front one leaves room.
    roundedRectPath(cr, 7, 3, 14, 14, 2.5);
    stroke(cr);
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    roundedRectPath(cr, 1.6, 5.6, 16.8, 16.8, 3.5);
    cairo_fill(cr);
    cairo_restore(cr);
    roundedRectPath(cr, 3, 7, 14, 14, 2.5);
    line(cr, {{3.7, 18.5}, {8, 14}, {11, 17}, {13, 15}, {16.3, 18.3}});
    stroke(cr);
}

void setting(cairo_t* cr) {
    // A gear with eight flat-topped teeth.
    constexpr int kTeeth = 8;
    cairo_new_sub_path(cr);
    for (int i = 0; i < kTeeth; ++i) {
        double a = i * 2 * M_PI / kTeeth;
        for (auto [offset, radius] : {Point{-0.42, 7}, Point{-0.2, 9.5}, Point{0.2, 9.5}, Point{0.42, 7}})
            cairo_line_to(cr, 12 + radius * std::cos(a + offset), 12 + radius * std::sin(a + offset));
    }
    cairo_close_path(cr);
    stroke(cr);
    cairo_arc(cr, 12, 12, 3, 0, 2 * M_PI);
    stroke(cr);
}

void cartoon(cairo_t* cr) {
    cairo_arc(cr, 12, 12, 9.5, 0, 2 * M_PI);
    stroke(cr);
    ellipsePath(cr, 9, 10, 1.2, 1.7);
    ellipsePath(cr, 15, 10, 1.2, 1.7);
    cairo_fill(cr);
    cairo_arc(cr, 12, 12.5, 5, 0.2 * M_PI, 0.8 * M_PI);
    stroke(cr);
}

void mirror(cairo_t* cr) {
    polygonPath(cr, {{10, 5}, {10, 19}, {3, 19}});
    cairo_fill_preserve(cr);
    stroke(cr);
    polygonPath(cr, {{14, 5}, {14, 19}, {21, 19}});
    stroke(cr);
    double dash[] = {0.01, 2.6};
    cairo_set_dash(cr, dash, 2, 0);
    line(cr, {{12, 2.5}, {12, 21.5}});
    stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
}

void bw(cairo_t* cr) {
    cairo_arc(cr, 12, 12, 9.5, 0, 2 * M_PI);
    stroke(cr);
    cairo_arc(cr, 12, 12, 9.5, M_PI / 2, 3 * M_PI / 2);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void done(cairo_t* cr) {
    line(cr, {{4.5, 12.5}, {9.5, 17.5}, {19.5, 6.5}});
    stroke(cr);
}

void back(cairo_t* cr) {
    line(cr, {{15, 4.5}, {7.5, 12}, {15, 19.5}});
    stroke(cr);
}

void home(cairo_t* cr) {
    line(cr, {{3, 11}, {12, 3.5}, {21, 11}});
    line(cr, {{5.5, 9.5}, {5.5, 20.5}, {18.5, 20.5}, {18.5, 9.5}});
    line(cr, {{10, 20.5}, {10, 15}, {14, 15}, {14, 20.5}});
    stroke(cr);
}

void share(cairo_t* cr) {
    line(cr, {{12, 3}, {12, 14.5}});
    line(cr, {{8, 7}, {12, 3}, {16, 7}});
    line(cr, {{8.5, 10}, {5, 10}, {5, 21}, {19, 21}, {19, 10}, {15.5, 10}});
    stroke(cr);
}

void save(cairo_t* cr) {
    line(cr, {{12, 3}, {12, 15}});
    line(cr, {{7.5, 10.5}, {12, 15}, {16.5, 10.5}});
    line(cr, {{4, 15.5}, {4, 20}, {20, 20}, {20, 15.5}});
    stroke(cr);
}

void deleteIcon(cairo_t* cr) {
    line(cr, {{3.5, 6.5}, {20.5, 6.5}});
    line(cr, {{9, 6.5}, {9, 3.8}, {15, 3.8}, {15, 6.5}});
    line(cr, {{5.5, 6.5}, {6.6, 20.5}, {17.4, 20.5}, {18.5, 6.5}});
    line(cr, {{10, 10.5}, {10, 16.5}});
    line(cr, {{14, 10.5}, {14, 16.5}});
    stroke(cr);
}

void shuffle(cairo_t* cr) {
    cairo_move_to(cr, 3, 7);
    cairo_curve_to(cr, 11, 7, 12, 17, 20, 17);
    cairo_move_to(cr, 3, 17);
    cairo_curve_to(cr, 11, 17, 12, 7, 20, 7);
    line(cr, {{17, 4}, {20, 7}, {17, 10}});
    line(cr, {{17, 14}, {20, 17}, {17, 20}});
    stroke(cr);
}

void check(cairo_t* cr) {
    // The selection mark sits on photos: a dark disc with a white ring and a white tick.
    cairo_arc(cr, 12, 12, 10, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    cairo_arc(cr, 12, 12, 8.6, 0, 2 * M_PI);
    setSource(cr, kInk);
    cairo_fill(cr);
    line(cr, {{7.8, 12.3}, {10.8, 15.3}, {16.4, 9.2}});
    cairo_set_source_rgb(cr, 1, 1, 1);
    stroke(cr);
}

void add(cairo_t* cr) {
    line(cr, {{12, 5}, {12, 19}});
    line(cr, {{5, 12}, {19, 12}});
    stroke(cr);
}

void layout(cairo_t* cr) {
    // Two columns of cells, as a collage splits its area.
    roundedRectPath(cr, 3, 3, 8, 18, 2);
    roundedRectPath(cr, 13, 3, 8, 8, 2);
    roundedRectPath(cr, 13, 13, 8, 8, 2);
    stroke(cr);
}

void adjust(cairo_t* cr) {
    // Two slider tracks with their knobs.
    line(cr, {{3, 8}, {21, 8}});
    line(cr, {{3, 16}, {21, 16}});
    stroke(cr);
    for (auto [x, y] : {Point{8, 8}, Point{16, 16}}) {
        // The knob hides the track beneath it.
        cairo_arc(cr, x, y, 2.8, 0, 2 * M_PI);
        cairo_save(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_fill_preserve(cr);
        cairo_restore(cr);
        stroke(cr);
    }
}

void background(cairo_t* cr) {
    // Layers: a filled sheet behind an outlined one.
    polygonPath(cr, {{12, 10}, {21, 14.5}, {12, 19}, {3, 14.5}});
    setSource(cr, kInk, 0.35);
    cairo_fill_preserve(cr);
    setSource(cr, kInk);
    stroke(cr);
    polygonPath(cr, {{12, 5}, {21, 9.5}, {12, 14}, {3, 9.5}});
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill_preserve(cr);
    cairo_restore(cr);
    stroke(cr);
}

void swapIcon(cairo_t* cr) {
    // Two arrows passing each other: the pictures trade places.
    line(cr, {{4, 8.5}, {19.5, 8.5}});
    line(cr, {{16, 5}, {19.5, 8.5}, {16, 12}});
    line(cr, {{20, 15.5}, {4.5, 15.5}});
    line(cr, {{8, 12}, {4.5, 15.5}, {8, 19}});
    stroke(cr);
}

void closeIcon(cairo_t* cr) {
    line(cr, {{5.5, 5.5}, {18.5, 18.5}});
    line(cr, {{18.5, 5.5}, {5.5, 18.5}});
    stroke(cr);
}

void edit(cairo_t* cr) {
    // A pencil, point down to the left.
    polygonPath(cr, {{15.5, 4.5}, {19.5, 8.5}, {9, 19}, {4, 20}, {5, 15}});
    stroke(cr);
    line(cr, {{13, 7}, {17, 11}});
}

void star(cairo_t* cr) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < 10; ++i) {
        const double angle = -M_PI / 2 + i * M_PI / 5, radius = i % 2 ? 4.2 : 9.5;
        cairo_line_to(cr, 12 + radius * std::cos(angle), 12.8 + radius * std::sin(angle));
    }
    cairo_close_path(cr);
    stroke(cr);
}

void apps(cairo_t* cr) {
    for (double y : {3.5, 13.0})
        for (double x : {3.5, 13.0})
            roundedRectPath(cr, x, y, 7.5, 7.5, 2);
    stroke(cr);
}

Canvas drawIcon(void (*draw)(cairo_t*)) {
    Canvas canvas(kPixels, kPixels);
    cairo_t* cr = canvas.cr();
    cairo_scale(cr, kPixels / kGrid, kPixels / kGrid);
    setSource(cr, kInk);
    draw(cr);
    return canvas;
}

struct Icon {
    const char* name;
    void (*draw)(cairo_t*);
};

constexpr Icon kIcons[] = {{"icon_camera", camera},
                           {"icon_photo", photo},
                           {"icon_collage", collage},
                           {"icon_shape", shape},
                           {"icon_blend", blend},
                           {"icon_mywork", mywork},
                           {"icon_setting", setting},
                           {"icon_cartoon", cartoon},
                           {"icon_mirror", mirror},
                           {"icon_bw", bw},
                           {"icon_done", done},
                           {"icon_back", back},
                           {"icon_home", home},
                           {"icon_share", share},
                           {"icon_save", save},
                           {"icon_delete", deleteIcon},
                           {"icon_shuffle", shuffle},
                           {"icon_check", check},
                           {"icon_add", add},
                           {"icon_swap", swapIcon},
                           {"icon_close", closeIcon},
                           {"icon_edit", edit},
                           {"icon_star", star},
                           {"icon_apps", apps},
                           {"icon_layout", layout},
                           {"icon_adjust", adjust},
                           {"icon_background", background}};

} // namespace

AssetList iconAssets() {
    AssetList assets;
    for (const Icon& icon : kIcons)
        assets.push_back({std::string(icon.name) + ".png", [draw = icon.draw] { return drawIcon(draw); }});
    return assets;
}
