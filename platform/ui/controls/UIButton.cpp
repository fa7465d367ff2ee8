#include "platform/ui/controls/UIButton.h"

#include "platform/ui/views/TextRenderer.h"
#include "platform/ui/views/UIImageViewSurfaceCache.h"
#include "platform/ui/views/UIViewDrawing.h"

#include <algorithm>

namespace {

constexpr CGFloat kImageTitleGap = 6;
constexpr CGFloat kDimmedAlpha = 0.4;
// How much black a pressed custom button's image, and a pressed face, take over them.
constexpr CGFloat kPressedImageShade = 0.35;
constexpr CGFloat kPressedFaceShade = 0.08;

// What draw() draws, painted at alpha through a group when faded, else drawn straight.
template <class Draw> void drawFaded(cairo_t* cr, bool faded, double alpha, Draw draw) {
    if (!faded) return draw();
    cairo_push_group(cr);
    draw();
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
}

} // namespace

UIButton::UIButton(UIButtonType type, const CGRect& frame)
    : UIControl(frame), type_(type), titleFont_(UIFont::systemFontOfSize(15)) {}

std::shared_ptr<UIButton> UIButton::buttonWithType(UIButtonType type) {
    return std::make_shared<UIButton>(type);
}

std::shared_ptr<UIButton> UIButton::make(const CGRect& frame, UIButtonType type) {
    return std::make_shared<UIButton>(type, frame);
}

// A combined state without its own value falls back to disabled, highlighted, selected, then normal.
template <class T> const T* UIButton::lookup(const std::map<UIControlState, T>& table, UIControlState state) {
    for (UIControlState key : {state, state & UIControlStateDisabled, state & UIControlStateHighlighted,
                               state & UIControlStateSelected}) {
        if (key == UIControlStateNormal) continue;
        if (auto it = table.find(key); it != table.end()) return &it->second;
    }
    auto it = table.find(UIControlStateNormal);
    return it != table.end() ? &it->second : nullptr;
}

void UIButton::setTitle(std::optional<std::string> title, UIControlState state) {
    if (title)
        titles_[state] = std::move(*title);
    else
        titles_.erase(state);
    setNeedsDisplay();
}

std::optional<std::string> UIButton::titleForState(UIControlState state) const {
    if (auto found = lookup(titles_, state)) return *found;
    return std::nullopt;
}

void UIButton::setTitleColor(std::optional<UIColor> color, UIControlState state) {
    if (color)
        titleColors_[state] = *color;
    else
        titleColors_.erase(state);
    setNeedsDisplay();
}

UIColor UIButton::titleColorForState(UIControlState state) const {
    if (auto found = lookup(titleColors_, state)) return *found;
    return type_ == UIButtonType::System ? tintColor() : UIColor::whiteColor();
}

void UIButton::setImageIn(ImageTable& table, std::shared_ptr<UIImage> image, UIControlState state) {
    if (image)
        table[state] = std::move(image);
    else
        table.erase(state);
    setNeedsDisplay();
}

std::shared_ptr<UIImage> UIButton::imageIn(const ImageTable& table, UIControlState state) {
    auto found = lookup(table, state);
    return found ? *found : nullptr;
}

void UIButton::setImage(std::shared_ptr<UIImage> image, UIControlState state) {
    setImageIn(images_, std::move(image), state);
}

std::shared_ptr<UIImage> UIButton::imageForState(UIControlState state) const {
    return imageIn(images_, state);
}

void UIButton::setBackgroundImage(std::shared_ptr<UIImage> image, UIControlState state) {
    setImageIn(backgroundImages_, std::move(image), state);
}

std::shared_ptr<UIImage> UIButton::backgroundImageForState(UIControlState state) const {
    return imageIn(backgroundImages_, state);
}

void UIButton::setTitleFont(std::shared_ptr<UIFont> font) {
    titleFont_ = font ? std::move(font) : UIFont::systemFontOfSize(15);
    setNeedsDisplay();
}

void UIButton::setImageContentMode(UIViewContentMode mode) {
    imageContentMode_ = mode;
    setNeedsDisplay();
}

bool UIButton::dimsForDisabled() const {
    return !isEnabled() && !images_.count(UIControlStateDisabled) &&
           !titleColors_.count(UIControlStateDisabled);
}

bool UIButton::pressedWithoutOwnLook() const {
    return isHighlighted() && !images_.count(UIControlStateHighlighted) &&
           !titleColors_.count(UIControlStateHighlighted) &&
           !backgroundImages_.count(UIControlStateHighlighted);
}

CGSize UIButton::contentSize() const {
    const auto title = currentTitle();
    const auto image = currentImage();
    CGSize size;
    if (image && image->CGImage()) size = image->size();
    if (title && !title->empty()) {
        const CGSize text = TextRenderer::shared().measure(*title, {titleFont_.get()}, 0);
        size.width += text.width + (size.width > 0 ? kImageTitleGap : 0);
        size.height = std::max(size.height, text.height);
    }
    return size;
}

CGSize UIButton::sizeThatFits(CGSize /*size*/) const {
    const CGSize content = contentSize();
    return {content.width + 16, std::max<CGFloat>(content.height + 12, 44)};
}

UIButton::ContentLayout UIButton::layoutContent(const CGRect& bounds) const {
    ContentLayout layout;
    const auto title = currentTitle();
    const auto image = currentImage();
    if (title && !title->empty()) layout.title = *title;
    if (image && image->CGImage()) layout.image = image;
    const CGFloat gap = layout.image && !layout.title.empty() ? kImageTitleGap : 0;
    const CGFloat titleWidth =
        layout.title.empty()
            ? 0
            : std::min(TextRenderer::shared().measure(layout.title, {titleFont_.get()}, 0).width,
                       std::max<CGFloat>(bounds.size.width, 0));
    // The image takes what the title leaves (at its own size, shrunk to fit, in the Center
    // mode); the pair is centred.
    const CGSize area{std::max<CGFloat>(0, bounds.size.width - titleWidth - gap), bounds.size.height};
    CGSize slot = CGSizeZero;
    if (layout.image) {
        const CGSize natural = layout.image->size();
        const CGFloat shrink = std::min({1.0, area.width / natural.width, area.height / natural.height});
        slot = imageContentMode_ == UIViewContentMode::Center
                   ? CGSize{natural.width * shrink, natural.height * shrink}
                   : area;
    }
    const CGFloat left = bounds.origin.x + (bounds.size.width - (slot.width + gap + titleWidth)) / 2;
    const CGRect slotRect{{left, bounds.origin.y + (bounds.size.height - slot.height) / 2}, slot};
    if (layout.image)
        layout.imageRect =
            imageContentMode_ == UIViewContentMode::Center
                ? slotRect
                : UIViewDrawing::placeContent(layout.image->size(), slotRect, imageContentMode_);
    layout.titleRect = {{left + slot.width + gap, bounds.origin.y}, {titleWidth, bounds.size.height}};
    return layout;
}

void UIButton::drawContent(cairo_t* cr, const CGRect& bounds) {
    if (auto background = backgroundImageForState(state()); background && background->CGImage())
        UIImageViewSurfaceCache::shared().drawImage(cr, *background, bounds);
    const ContentLayout layout = layoutContent(bounds);
    if (!layout.image && layout.title.empty()) return;
    // A face shows the press over its subviews too: see drawOverSubviews.
    const bool pressed = pressedWithoutOwnLook() && !hasFace();
    drawFaded(cr, dimsForDisabled(), kDimmedAlpha, [&] {
        if (layout.image) drawImage(cr, *layout.image, layout.imageRect, pressed);
        if (!layout.title.empty()) drawTitle(cr, layout.title, layout.titleRect, pressed);
    });
}

void UIButton::drawImage(cairo_t* cr, const UIImage& image, const CGRect& rect, bool pressed) const {
    const bool darkens = pressed && type_ == UIButtonType::Custom;
    drawFaded(cr, pressed, darkens ? 1.0 : kDimmedAlpha, [&] {
        UIImageViewSurfaceCache::shared().drawImage(cr, image, rect);
        if (!darkens) return;
        // Only where the image is.
        cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
        cairo_set_source_rgba(cr, 0, 0, 0, kPressedImageShade);
        cairo_paint(cr);
    });
}

void UIButton::drawTitle(cairo_t* cr, const std::string& title, const CGRect& rect, bool pressed) const {
    const TextStyle style{titleFont_.get(), titleColorForState(state()), NSTextAlignment::Center, 1};
    drawFaded(cr, pressed, kDimmedAlpha, [&] { TextRenderer::shared().draw(cr, title, style, rect); });
}

void UIButton::drawOverSubviews(cairo_t* cr, const CGRect& bounds) {
    if (!hasFace() || !pressedWithoutOwnLook()) return;
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
    UIViewDrawing::addRoundedRect(cr, bounds, layer().cornerRadius());
    cairo_set_source_rgba(cr, 0, 0, 0, kPressedFaceShade);
    cairo_fill(cr);
}
