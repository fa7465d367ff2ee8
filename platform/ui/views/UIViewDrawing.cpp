#include "platform/ui/views/UIViewDrawing.h"

#include "platform/graphics/ImageFitting.h"
#include "platform/ui/views/UIView.h"

#include <algorithm>
#include <cmath>

namespace UIViewDrawing {

void addRoundedRect(cairo_t* cr, const CGRect& rect, CGFloat radius) {
    const CGFloat x = rect.origin.x, y = rect.origin.y, w = rect.size.width, h = rect.size.height;
    const CGFloat r = std::min({radius, std::abs(w) / 2, std::abs(h) / 2});
    if (r <= 0) {
        cairo_rectangle(cr, x, y, w, h);
        return;
    }
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

cairo_matrix_t toCairo(const CGAffineTransform& t) {
    cairo_matrix_t m;
    cairo_matrix_init(&m, t.a, t.b, t.c, t.d, t.tx, t.ty);
    return m;
}

CGRect placeContent(CGSize content, const CGRect& bounds, UIViewContentMode mode) {
    const CGFloat bw = bounds.size.width, bh = bounds.size.height;
    const CGFloat cw = content.width, ch = content.height;
    if (mode == UIViewContentMode::ScaleToFill || mode == UIViewContentMode::Redraw || cw <= 0 || ch <= 0)
        return bounds;
    if (mode == UIViewContentMode::ScaleAspectFit || mode == UIViewContentMode::ScaleAspectFill) {
        const CGFloat s = fitScale(content, bounds.size,
                                   mode == UIViewContentMode::ScaleAspectFit ? ImageFitMode::AspectFit
                                                                             : ImageFitMode::AspectFill);
        const CGSize size{cw * s, ch * s};
        return {{bounds.origin.x + (bw - size.width) / 2, bounds.origin.y + (bh - size.height) / 2}, size};
    }
    // The remaining modes keep the content's size and pin it to a side, corner or the centre.
    CGFloat x = bounds.origin.x + (bw - cw) / 2, y = bounds.origin.y + (bh - ch) / 2;
    switch (mode) {
    case UIViewContentMode::Top:
        y = bounds.origin.y;
        break;
    case UIViewContentMode::Bottom:
        y = bounds.origin.y + bh - ch;
        break;
    case UIViewContentMode::Left:
        x = bounds.origin.x;
        break;
    case UIViewContentMode::Right:
        x = bounds.origin.x + bw - cw;
        break;
    case UIViewContentMode::TopLeft:
        x = bounds.origin.x, y = bounds.origin.y;
        break;
    case UIViewContentMode::TopRight:
        x = bounds.origin.x + bw - cw, y = bounds.origin.y;
        break;
    case UIViewContentMode::BottomLeft:
        x = bounds.origin.x, y = bounds.origin.y + bh - ch;
        break;
    case UIViewContentMode::BottomRight:
        x = bounds.origin.x + bw - cw, y = bounds.origin.y + bh - ch;
        break;
    default:
        break;
    }
    return {{x, y}, content};
}

CGSize deviceSize(cairo_t* cr, CGSize size) {
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    return {std::abs(size.width) * std::hypot(m.xx, m.yx), std::abs(size.height) * std::hypot(m.xy, m.yy)};
}

} // namespace UIViewDrawing
