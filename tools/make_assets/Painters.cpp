#include "tools/make_assets/Painters.h"

#include <cmath>

namespace {

void paintPattern(Canvas& canvas, cairo_pattern_t* pattern, Stops stops) {
    for (auto [offset, color] : stops)
        addStop(pattern, offset, color);
    cairo_set_source(canvas.cr(), pattern);
    cairo_paint(canvas.cr());
    cairo_pattern_destroy(pattern);
}

} // namespace

void paintLinear(Canvas& canvas, double x0, double y0, double x1, double y1, Stops stops) {
    double w = canvas.width(), h = canvas.height();
    paintPattern(canvas, cairo_pattern_create_linear(x0 * w, y0 * h, x1 * w, y1 * h), stops);
}

void paintRadial(Canvas& canvas, double cx, double cy, double radius, Stops stops) {
    double w = canvas.width(), h = canvas.height();
    paintPattern(canvas, cairo_pattern_create_radial(cx * w, cy * h, 0, cx * w, cy * h, radius * w), stops);
}

void paintMesh(Canvas& canvas, const Rgb (&colors)[9]) {
    cairo_pattern_t* mesh = cairo_pattern_create_mesh();
    double cw = canvas.width() / 2.0, ch = canvas.height() / 2.0;
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 2; ++col) {
            double x = col * cw, y = row * ch;
            cairo_mesh_pattern_begin_patch(mesh);
            cairo_mesh_pattern_move_to(mesh, x, y);
            cairo_mesh_pattern_line_to(mesh, x + cw, y);
            cairo_mesh_pattern_line_to(mesh, x + cw, y + ch);
            cairo_mesh_pattern_line_to(mesh, x, y + ch);
            const int corners[4] = {row * 3 + col, row * 3 + col + 1, row * 3 + col + 4, row * 3 + col + 3};
            for (int i = 0; i < 4; ++i) {
                Rgb c = colors[corners[i]];
                cairo_mesh_pattern_set_corner_color_rgb(mesh, i, c.r, c.g, c.b);
            }
            cairo_mesh_pattern_end_patch(mesh);
        }
    }
    cairo_set_source(canvas.cr(), mesh);
    cairo_paint(canvas.cr());
    cairo_pattern_destroy(mesh);
}

void glow(cairo_t* cr, double cx, double cy, double radius, Rgb color, double alpha) {
    cairo_pattern_t* disc = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    addStop(disc, 0, color, alpha);
    addStop(disc, 0.35, color, alpha * 0.55);
    addStop(disc, 1, color, 0);
    cairo_set_source(cr, disc);
    cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(disc);
}

void bokeh(Canvas& canvas, Random& random, int count, double minRadius, double maxRadius,
           const std::vector<Rgb>& palette, double alpha) {
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    for (int i = 0; i < count; ++i) {
        double x = random.range(0, canvas.width()), y = random.range(0, canvas.height());
        // Few large discs, many small ones.
        double r = minRadius + (maxRadius - minRadius) * std::pow(random.uniform(), 2.2);
        Rgb c = palette[random.below(static_cast<int>(palette.size()))];
        double a = alpha * random.range(0.35, 1.0);
        cairo_pattern_t* disc = cairo_pattern_create_radial(x, y, 0, x, y, r);
        addStop(disc, 0, c, a * 0.55);
        addStop(disc, 0.82, c, a * 0.7);
        addStop(disc, 0.93, c, a);
        addStop(disc, 1, c, 0);
        cairo_set_source(cr, disc);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(disc);
    }
    cairo_restore(cr);
}

void starField(Canvas& canvas, Random& random, int count, double maxRadius) {
    cairo_t* cr = canvas.cr();
    for (int i = 0; i < count; ++i) {
        double x = random.range(0, canvas.width()), y = random.range(0, canvas.height());
        double r = maxRadius * std::pow(random.uniform(), 3) + 0.6;
        double a = random.range(0.35, 1.0);
        if (r > maxRadius * 0.6) glow(cr, x, y, r * 6, hex(0xCFE0FF), 0.25 * a);
        cairo_set_source_rgba(cr, 1, 1, 1, a);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        cairo_fill(cr);
    }
}

void vignette(Canvas& canvas, double strength) {
    double w = canvas.width(), h = canvas.height();
    cairo_pattern_t* shade = cairo_pattern_create_radial(w / 2, h / 2, std::min(w, h) * 0.35, w / 2, h / 2,
                                                         std::hypot(w, h) * 0.55);
    cairo_pattern_add_color_stop_rgba(shade, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(shade, 1, 0, 0, 0, strength);
    cairo_set_source(canvas.cr(), shade);
    cairo_paint(canvas.cr());
    cairo_pattern_destroy(shade);
}
