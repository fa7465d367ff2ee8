#include "tools/make_assets/Patterns.h"

#include "tools/make_assets/Geometry.h"
#include "tools/make_assets/Random.h"

#include <cmath>

void paintSolid(Canvas& canvas, Rgb color) {
    setSource(canvas.cr(), color);
    cairo_paint(canvas.cr());
}

void paintDots(Canvas& canvas, Rgb ground, Rgb dot, double spacing, double radius) {
    cairo_t* cr = canvas.cr();
    paintSolid(canvas, ground);
    setSource(cr, dot);
    // Staggered rows: every other row shifted by half a step.
    int row = 0;
    for (double y = spacing / 2; y < canvas.height() + spacing; y += spacing * 0.866, ++row) {
        double shift = (row % 2) * spacing / 2;
        for (double x = shift; x < canvas.width() + spacing; x += spacing) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, y, radius, 0, 2 * M_PI);
        }
    }
    cairo_fill(cr);
}

void paintStripes(Canvas& canvas, Rgb ground, Rgb stripe, double period, double width, double angle) {
    cairo_t* cr = canvas.cr();
    paintSolid(canvas, ground);
    double w = canvas.width(), h = canvas.height(), reach = std::hypot(w, h);
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_rotate(cr, angle);
    for (double x = -reach; x < reach; x += period)
        cairo_rectangle(cr, x, -reach, width, 2 * reach);
    setSource(cr, stripe);
    cairo_fill(cr);
    cairo_restore(cr);
}

void paintGingham(Canvas& canvas, Rgb ground, Rgb ink, double period) {
    cairo_t* cr = canvas.cr();
    paintSolid(canvas, ground);
    // Half-transparent bands both ways: darker where they cross, as woven cloth.
    setSource(cr, ink, 0.45);
    for (double x = 0; x < canvas.width(); x += period)
        cairo_rectangle(cr, x, 0, period / 2, canvas.height());
    cairo_fill(cr);
    for (double y = 0; y < canvas.height(); y += period)
        cairo_rectangle(cr, 0, y, canvas.width(), period / 2);
    cairo_fill(cr);
}

void paintGrid(Canvas& canvas, Rgb ground, Rgb line, double period) {
    cairo_t* cr = canvas.cr();
    paintSolid(canvas, ground);
    for (int i = 0; i * period < canvas.width() + period; ++i) {
        double p = i * period + 0.5;
        bool major = i % 5 == 0;
        setSource(cr, line, major ? 0.55 : 0.28);
        cairo_set_line_width(cr, major ? 2.5 : 1.5);
        cairo_move_to(cr, p, 0);
        cairo_line_to(cr, p, canvas.height());
        cairo_move_to(cr, 0, p);
        cairo_line_to(cr, canvas.width(), p);
        cairo_stroke(cr);
    }
}

void paintHeartPattern(Canvas& canvas, Rgb ground, Rgb heart, double spacing) {
    cairo_t* cr = canvas.cr();
    paintSolid(canvas, ground);
    setSource(cr, heart);
    int row = 0;
    for (double y = spacing / 2; y < canvas.height() + spacing; y += spacing / 2, ++row) {
        for (double x = (row % 2) * spacing / 2; x < canvas.width() + spacing; x += spacing)
            heartPath(cr, x, y, spacing * 0.28, (row % 2 ? 0.25 : -0.25));
    }
    cairo_fill(cr);
}

void paintStarPattern(Canvas& canvas, Rgb ground, Rgb star, uint64_t seed) {
    cairo_t* cr = canvas.cr();
    paintSolid(canvas, ground);
    Random random(seed);
    constexpr double kCell = 90;
    // One star per cell, jittered, so they spread evenly but not in rows.
    for (double y = 0; y < canvas.height(); y += kCell) {
        for (double x = 0; x < canvas.width(); x += kCell) {
            double size = random.range(8, 22);
            starPath(cr, x + random.range(size, kCell - size), y + random.range(size, kCell - size), size,
                     size * 0.45, 5, random.range(0, 1.2));
            setSource(cr, star, random.range(0.55, 1.0));
            fillRounded(cr, 1.5);
        }
    }
}

void paintConfetti(Canvas& canvas, Rgb ground, const std::vector<Rgb>& colors, uint64_t seed) {
    cairo_t* cr = canvas.cr();
    paintSolid(canvas, ground);
    Random random(seed);
    constexpr double kCell = 72;
    for (double y = 0; y < canvas.height(); y += kCell) {
        for (double x = 0; x < canvas.width(); x += kCell) {
            double cx = x + random.range(10, kCell - 10), cy = y + random.range(10, kCell - 10);
            setSource(cr, colors[random.below(static_cast<int>(colors.size()))]);
            if (random.uniform() < 0.6) {
                double a = random.range(0, M_PI);
                cairo_move_to(cr, cx - 11 * std::cos(a), cy - 11 * std::sin(a));
                cairo_line_to(cr, cx + 11 * std::cos(a), cy + 11 * std::sin(a));
                strokeRound(cr, 7);
            } else {
                cairo_arc(cr, cx, cy, random.range(5, 8), 0, 2 * M_PI);
                cairo_fill(cr);
            }
        }
    }
}

void paintChevron(Canvas& canvas, Rgb ground, Rgb band, double period) {
    cairo_t* cr = canvas.cr();
    paintSolid(canvas, ground);
    setSource(cr, band);
    double half = period / 2;
    for (double y = -period; y < canvas.height() + period; y += period) {
        cairo_new_sub_path(cr);
        for (double x = -half; x <= canvas.width() + half; x += half)
            cairo_line_to(cr, x, y + (static_cast<int>(std::round(x / half)) % 2 ? half * 0.8 : 0));
        cairo_set_line_width(cr, period * 0.28);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
        cairo_stroke(cr);
    }
}

void paintScales(Canvas& canvas, Rgb ground, Rgb line, double radius) {
    cairo_t* cr = canvas.cr();
    paintSolid(canvas, ground);
    setSource(cr, line);
    cairo_set_line_width(cr, radius * 0.12);
    int row = 0;
    for (double y = 0; y < canvas.height() + radius * 2; y += radius, ++row) {
        for (double x = (row % 2) * radius; x < canvas.width() + radius * 2; x += radius * 2) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, y, radius, 0, M_PI);
        }
    }
    cairo_stroke(cr);
}

void paintTerrazzo(Canvas& canvas, Rgb ground, const std::vector<Rgb>& colors, uint64_t seed) {
    cairo_t* cr = canvas.cr();
    paintSolid(canvas, ground);
    Random random(seed);
    for (int i = 0; i < 260; ++i) {
        double cx = random.range(-20, canvas.width() + 20), cy = random.range(-20, canvas.height() + 20);
        double size = 6 + 34 * std::pow(random.uniform(), 2.5);
        int corners = 4 + random.below(3);
        double turn = random.range(0, 2 * M_PI);
        cairo_new_sub_path(cr);
        for (int c = 0; c < corners; ++c) {
            double a = turn + 2 * M_PI * c / corners + random.range(-0.3, 0.3);
            double r = size * random.range(0.55, 1.0);
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        }
        cairo_close_path(cr);
        setSource(cr, colors[random.below(static_cast<int>(colors.size()))]);
        fillRounded(cr, 1.5);
    }
}

void paintHoneycomb(Canvas& canvas, Rgb ground, Rgb line, double radius) {
    cairo_t* cr = canvas.cr();
    paintSolid(canvas, ground);
    double dx = radius * std::sqrt(3.0), dy = radius * 1.5;
    int row = 0;
    for (double y = 0; y < canvas.height() + radius * 2; y += dy, ++row) {
        for (double x = (row % 2) * dx / 2; x < canvas.width() + dx; x += dx)
            starPath(cr, x, y, radius * 0.86, 0, 6, 0);
    }
    setSource(cr, line);
    cairo_set_line_width(cr, radius * 0.1);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void paintPlaid(Canvas& canvas, Rgb ground, Rgb wide, Rgb thin, double period) {
    cairo_t* cr = canvas.cr();
    paintSolid(canvas, ground);
    for (int pass = 0; pass < 2; ++pass) {
        for (double p = 0; p < canvas.width() + period; p += period) {
            auto band = [&](double offset, double width, Rgb color, double alpha) {
                if (pass == 0)
                    cairo_rectangle(cr, p + offset, 0, width, canvas.height());
                else
                    cairo_rectangle(cr, 0, p + offset, canvas.width(), width);
                setSource(cr, color, alpha);
                cairo_fill(cr);
            };
            band(0, period * 0.36, wide, 0.42);
            band(period * 0.62, period * 0.04, thin, 0.8);
            band(period * 0.72, period * 0.04, thin, 0.8);
        }
    }
}
