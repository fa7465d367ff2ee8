#include "platform/ui/views/TextRenderer.h"

#include "platform/ui/views/FontRegistry.h"

#include <cmath>
#include <pango/pangocairo.h>

namespace {

PangoAlignment pangoAlignment(NSTextAlignment alignment) {
    switch (alignment) {
    case NSTextAlignment::Center:
        return PANGO_ALIGN_CENTER;
    case NSTextAlignment::Right:
        return PANGO_ALIGN_RIGHT;
    default:
        return PANGO_ALIGN_LEFT;
    }
}

int pangoUnits(CGFloat points) {
    return int(std::lround(points * PANGO_SCALE));
}

PangoLayout* makeLayout(const std::string& text, const TextStyle& style, CGFloat width, CGFloat height) {
    PangoLayout* layout = pango_layout_new(FontRegistry::context());
    pango_layout_set_font_description(layout, style.font->pangoDescription());
    pango_layout_set_text(layout, text.c_str(), int(text.size()));
    pango_layout_set_alignment(layout, pangoAlignment(style.alignment));
    pango_layout_set_justify(layout, style.alignment == NSTextAlignment::Justified);
    if (width > 0) {
        pango_layout_set_width(layout, pangoUnits(width));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
        // Negative heights count lines, positive ones limit the height; with neither (an
        // unlimited measure) nothing is cut.
        if (style.numberOfLines > 0 || height > 0) {
            pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
            pango_layout_set_height(layout,
                                    style.numberOfLines > 0 ? -style.numberOfLines : pangoUnits(height));
        }
    }
    return layout;
}

} // namespace

TextRenderer::~TextRenderer() {
    clear();
}

TextRenderer& TextRenderer::shared() {
    static TextRenderer renderer;
    return renderer;
}

void TextRenderer::clear() {
    for (auto& [key, layout] : layouts_)
        g_object_unref(layout);
    layouts_.clear();
}

PangoLayout* TextRenderer::cachedLayout(const std::string& text, const TextStyle& style, CGFloat width,
                                        CGFloat height) {
    std::string key = style.font->cacheKey();
    key += '|' + std::to_string(pangoUnits(width)) + '|' +
           std::to_string(style.numberOfLines > 0 ? 0 : pangoUnits(height)) + '|' +
           std::to_string(int(style.alignment)) + '|' + std::to_string(style.numberOfLines) + '|' + text;
    if (auto it = layouts_.find(key); it != layouts_.end()) return it->second;
    if (layouts_.size() >= kMaxCachedLayouts) clear();
    PangoLayout* layout = makeLayout(text, style, width, height);
    layouts_.emplace(std::move(key), layout);
    return layout;
}

CGSize TextRenderer::measure(const std::string& text, const TextStyle& style, CGFloat maxWidth) {
    if (!style.font || text.empty()) return CGSizeZero;
    std::lock_guard lock(mutex_);
    PangoLayout* layout = cachedLayout(text, style, maxWidth, 0);
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    return {std::ceil(double(logical.width) / PANGO_SCALE), std::ceil(double(logical.height) / PANGO_SCALE)};
}

void TextRenderer::draw(cairo_t* cr, const std::string& text, const TextStyle& style, const CGRect& rect) {
    if (!style.font || text.empty() || rect.size.width <= 0) return;
    std::lock_guard lock(mutex_);
    PangoLayout* layout = cachedLayout(text, style, rect.size.width, rect.size.height);
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    const CGFloat textHeight = double(logical.height) / PANGO_SCALE;
    cairo_save(cr);
    style.color.setSource(cr);
    cairo_move_to(cr, rect.origin.x, rect.origin.y + (rect.size.height - textHeight) / 2);
    pango_cairo_show_layout(cr, layout);
    cairo_restore(cr);
}

size_t TextRenderer::cachedLayoutCount() {
    std::lock_guard lock(mutex_);
    return layouts_.size();
}
