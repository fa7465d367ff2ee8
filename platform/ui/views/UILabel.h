#pragma once

#include "platform/ui/views/TextRenderer.h"
#include "platform/ui/views/UIFont.h"
#include "platform/ui/views/UIView.h"

#include <string>

// Text in one font and colour, centred vertically. Long text ends with an ellipsis.
// Starts with user interaction off.
class UILabel : public UIView {
public:
    explicit UILabel(const CGRect& frame = CGRectZero);
    static std::shared_ptr<UILabel> make(const CGRect& frame = CGRectZero);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    std::shared_ptr<UIFont> font() const { return font_; }
    // Null restores the system font of 17 points.
    void setFont(std::shared_ptr<UIFont> font);
    UIColor textColor() const { return textColor_; }
    void setTextColor(const UIColor& color);
    NSTextAlignment textAlignment() const { return textAlignment_; }
    void setTextAlignment(NSTextAlignment alignment);
    // 0: as many lines as fit.
    int numberOfLines() const { return numberOfLines_; }
    void setNumberOfLines(int lines);

    CGSize sizeThatFits(CGSize size) const override;
    void drawContent(cairo_t* cr, const CGRect& bounds) override;

private:
    std::string text_;
    std::shared_ptr<UIFont> font_;
    UIColor textColor_ = UIColor::blackColor();
    NSTextAlignment textAlignment_ = NSTextAlignment::Natural;
    int numberOfLines_ = 1;
};
