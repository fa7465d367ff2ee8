#pragma once

#include "platform/ui/views/UIColor.h"
#include "platform/ui/views/UIFont.h"

#include <cairo.h>
#include <mutex>
#include <string>
#include <unordered_map>

// Raw values as the platform numbers them.
enum class NSTextAlignment : int { Left = 0, Center = 1, Right = 2, Justified = 3, Natural = 4 };

struct TextStyle {
    const UIFont* font = nullptr;
    UIColor color = UIColor::blackColor();
    NSTextAlignment alignment = NSTextAlignment::Natural;
    // 0: as many lines as the height allows.
    int numberOfLines = 1;
};

typedef struct _PangoLayout PangoLayout;

// Lays out and draws text for labels and buttons. Layouts are cached by text, font, width
// and line rules, so redrawing unchanged text does no shaping.
//
// The views share one renderer. That is safe to share: a cached layout is a pure function of
// its key (Pango lays it out again by itself when the registered fonts change), the cache holds
// at most kMaxCachedLayouts, and a lock guards it. So nothing needs resetting between
// applications or tests; a test that counts layouts makes a renderer of its own.
class TextRenderer {
public:
    static constexpr size_t kMaxCachedLayouts = 512;

    TextRenderer() = default;
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    static TextRenderer& shared();

    // The size the text needs when wrapped at maxWidth (0: no limit).
    CGSize measure(const std::string& text, const TextStyle& style, CGFloat maxWidth);
    // Draws the text inside rect, centred vertically; what does not fit ends with an ellipsis.
    void draw(cairo_t* cr, const std::string& text, const TextStyle& style, const CGRect& rect);
    size_t cachedLayoutCount();

private:
    PangoLayout* cachedLayout(const std::string& text, const TextStyle& style, CGFloat width, CGFloat height);
    void clear();

    std::mutex mutex_;
    std::unordered_map<std::string, PangoLayout*> layouts_;
};
