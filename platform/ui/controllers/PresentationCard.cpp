#include "platform/ui/controllers/PresentationCard.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"

namespace {

constexpr CGFloat kPadding = 20;
constexpr CGFloat kTextInset = 16;
constexpr CGFloat kButtonHeight = 44;
constexpr CGFloat kPictureHeight = 120;
constexpr CGFloat kHairline = 0.5;
const UIColor kDim{0, 0, 0, 0.4};
const UIColor kHairlineColor{0.24, 0.24, 0.26, 0.29};
const UIColor kDestructive{1, 0.23, 0.19, 1};

// Places a wrapped label at y and returns the y below it.
CGFloat addLabel(UIView& card, const std::string& text, std::shared_ptr<UIFont> font, CGFloat y) {
    auto label = UILabel::make();
    label->setText(text);
    label->setFont(std::move(font));
    label->setNumberOfLines(0);
    label->setTextAlignment(NSTextAlignment::Center);
    CGFloat width = card.bounds().size.width - 2 * kTextInset;
    CGSize size = label->sizeThatFits(CGSizeMake(width, 1000));
    label->setFrame(CGRectMake(kTextInset, y, width, size.height));
    card.addSubview(label);
    return y + size.height;
}

void addHairline(UIView& card, const CGRect& frame) {
    auto line = UIView::make(frame);
    line->setBackgroundColor(kHairlineColor);
    card.addSubview(line);
}

std::shared_ptr<UIButton> makeButton(const PresentationCard::Button& spec) {
    auto button = UIButton::make(CGRectZero, UIButtonType::System);
    button->setTitle(spec.title, UIControlStateNormal);
    button->setAccessibilityIdentifier(spec.title);
    bool bold = spec.style == PresentationCard::ButtonStyle::Bold;
    button->setTitleFont(bold ? UIFont::boldSystemFontOfSize(17) : UIFont::systemFontOfSize(17));
    if (spec.style == PresentationCard::ButtonStyle::Destructive)
        button->setTitleColor(kDestructive, UIControlStateNormal);
    auto onTap = spec.onTap;
    button->addTarget(
        nullptr,
        [onTap](Id) {
            if (onTap) onTap();
        },
        "", UIControlEventTouchUpInside);
    return button;
}

bool fitsInPair(const PresentationCard::Content& content) {
    if (!content.pairButtons || content.buttons.size() != 2) return false;
    for (const auto& spec : content.buttons) {
        if (makeButton(spec)->sizeThatFits(CGSizeMake(1000, kButtonHeight)).width >
            content.width / 2 - kTextInset)
            return false;
    }
    return true;
}

// Adds the buttons from y; returns the card's height.
CGFloat addButtons(UIView& card, const PresentationCard::Content& content, CGFloat y) {
    CGFloat width = card.bounds().size.width;
    if (fitsInPair(content)) {
        addHairline(card, CGRectMake(0, y, width, kHairline));
        for (size_t i = 0; i < 2; ++i) {
            auto button = makeButton(content.buttons[i]);
            button->setFrame(CGRectMake(i * width / 2, y, width / 2, kButtonHeight));
            card.addSubview(button);
        }
        addHairline(card, CGRectMake(width / 2, y, kHairline, kButtonHeight));
        return y + kButtonHeight;
    }
    for (const auto& spec : content.buttons) {
        addHairline(card, CGRectMake(0, y, width, kHairline));
        auto button = makeButton(spec);
        button->setFrame(CGRectMake(0, y, width, kButtonHeight));
        card.addSubview(button);
        y += kButtonHeight;
    }
    return y;
}

} // namespace

std::shared_ptr<UIView> PresentationCard::makeScreen(const Content& content, const CGRect& screenBounds) {
    auto screen = UIView::make(screenBounds);
    screen->setBackgroundColor(kDim);
    screen->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);

    auto card = UIView::make(CGRectMake(0, 0, content.width, 0));
    card->setBackgroundColor(UIColor::whiteColor());
    card->layer().setCornerRadius(14);
    card->setClipsToBounds(true);
    screen->addSubview(card);

    CGFloat y = kPadding;
    if (!content.title.empty()) y = addLabel(*card, content.title, UIFont::boldSystemFontOfSize(17), y);
    if (!content.message.empty()) {
        if (!content.title.empty()) y += 4;
        y = addLabel(*card, content.message, UIFont::systemFontOfSize(13), y);
    }
    if (content.picture && content.picture->CGImage()) {
        auto picture =
            UIImageView::make(CGRectMake(kTextInset, y + 12, content.width - 2 * kTextInset, kPictureHeight));
        picture->setImage(content.picture);
        picture->setContentMode(UIViewContentMode::ScaleAspectFit);
        card->addSubview(picture);
        y += 12 + kPictureHeight;
    }
    CGFloat height = addButtons(*card, content, y + kPadding);

    card->setFrame(CGRectMake((screenBounds.size.width - content.width) / 2,
                              (screenBounds.size.height - height) / 2, content.width, height));
    card->setAutoresizingMask(UIViewAutoresizingFlexibleLeftMargin | UIViewAutoresizingFlexibleRightMargin |
                              UIViewAutoresizingFlexibleTopMargin | UIViewAutoresizingFlexibleBottomMargin);
    return screen;
}
