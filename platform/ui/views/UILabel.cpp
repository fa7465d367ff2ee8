#include "platform/ui/views/UILabel.h"

UILabel::UILabel(const CGRect& frame) : UIView(frame), font_(UIFont::systemFontOfSize(17)) {
    setUserInteractionEnabled(false);
}

std::shared_ptr<UILabel> UILabel::make(const CGRect& frame) {
    return std::make_shared<UILabel>(frame);
}

void UILabel::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    setNeedsDisplay();
}

void UILabel::setFont(std::shared_ptr<UIFont> font) {
    font_ = font ? std::move(font) : UIFont::systemFontOfSize(17);
    setNeedsDisplay();
}

void UILabel::setTextColor(const UIColor& color) {
    textColor_ = color;
    setNeedsDisplay();
}

void UILabel::setTextAlignment(NSTextAlignment alignment) {
    textAlignment_ = alignment;
    setNeedsDisplay();
}

void UILabel::setNumberOfLines(int lines) {
    numberOfLines_ = lines < 0 ? 0 : lines;
    setNeedsDisplay();
}

CGSize UILabel::sizeThatFits(CGSize size) const {
    return TextRenderer::shared().measure(text_, {font_.get(), textColor_, textAlignment_, numberOfLines_},
                                          numberOfLines_ == 1 ? 0 : size.width);
}

void UILabel::drawContent(cairo_t* cr, const CGRect& bounds) {
    TextRenderer::shared().draw(cr, text_, {font_.get(), textColor_, textAlignment_, numberOfLines_}, bounds);
}
