#pragma once

#include "platform/ui/views/UIColor.h"
#include "platform/ui/views/UIFont.h"

#include <cairo.h>
#include <string>

// Raw values as the platform numbers them.
enum class NSTextAlignment : int { Left = 0, Center = 1, Right = 2, Justified = 3, Natural = 4 };

struct TextStyle {
    const UIFont* font = nullptr;
    UIColor color = UIColor::blackColor();
    NSTextAlignment alignment = NSTextAlignment::Natural;
    // 0: as many lines as the height allows.
    int numberOfLines = 1;
};

// Lays out and draws text for labels and buttons. Layouts are cached by text, font, width
// and line rules, so redrawing unchanged text does no shaping. Main thread only.
class TextRenderer {
public:
    // The size the text needs when wrapped at maxWidth (0: no limit).
    static CGSize measure(const std::string& text, const TextStyle& style, CGFloat maxWidth);
    // Draws the text inside rect, centred vertically; what does not fit ends with an ellipsis.
    static void draw(cairo_t* cr, const std::string& text, const TextStyle& style, const CGRect& rect);
    static void clearCache();
    static size_t cachedLayoutCount();
};
