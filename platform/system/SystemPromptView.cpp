#include "platform/system/SystemPromptView.h"

#include "platform/dispatch/DispatchQueue.h"
#include "platform/foundation/SharedFromThis.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/views/UIFont.h"
#include "platform/ui/views/UILabel.h"

#include <cmath>

namespace {

constexpr double kCardWidth = 270;
constexpr double kTextInset = 16;
constexpr double kButtonHeight = 44;

std::shared_ptr<UILabel> makeLabel(const std::string& text, std::shared_ptr<UIFont> font, double y) {
    auto label = UILabel::make(CGRectMake(kTextInset, y, kCardWidth - 2 * kTextInset, 0));
    label->setText(text);
    label->setFont(std::move(font));
    label->setNumberOfLines(0);
    label->setTextAlignment(NSTextAlignment::Center);
    const CGSize fit = label->sizeThatFits(CGSizeMake(kCardWidth - 2 * kTextInset, 1000));
    label->setFrame(CGRectMake(kTextInset, y, kCardWidth - 2 * kTextInset, std::ceil(fit.height)));
    return label;
}

std::shared_ptr<UIButton> makeButton(const std::string& title, bool bold, const CGRect& frame) {
    auto button = UIButton::make(frame, UIButtonType::System);
    button->setTitle(title, UIControlStateNormal);
    button->setTitleFont(bold ? UIFont::boldSystemFontOfSize(17) : UIFont::systemFontOfSize(17));
    button->setAccessibilityIdentifier(title);
    return button;
}

std::shared_ptr<UIView> makeHairline(const CGRect& frame) {
    auto line = UIView::make(frame);
    line->setBackgroundColor(UIColor::colorWithWhite(0.8, 1));
    return line;
}

} // namespace

std::shared_ptr<SystemPromptView> SystemPromptView::make(const CGRect& frame, const std::string& title,
                                                         const std::string& message) {
    auto prompt = std::make_shared<SystemPromptView>(frame);
    prompt->build(title, message);
    return prompt;
}

void SystemPromptView::build(const std::string& title, const std::string& message) {
    const CGRect area = bounds();
    setBackgroundColor(UIColor::colorWithWhite(0, 0.4));
    setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);

    auto card = UIView::make();
    card->setBackgroundColor(UIColor::colorWithWhite(0.97, 1));
    card->layer().setCornerRadius(14);
    card->setClipsToBounds(true);

    auto titleLabel = makeLabel(title, UIFont::boldSystemFontOfSize(17), 20);
    const double titleBottom = CGRectGetMaxY(titleLabel->frame());
    auto messageLabel = makeLabel(message, UIFont::systemFontOfSize(13), titleBottom + 4);
    const double buttonsTop = std::ceil(CGRectGetMaxY(messageLabel->frame()) + 20);
    const double half = kCardWidth / 2;
    denyButton_ = makeButton("Don\u2019t Allow", false, CGRectMake(0, buttonsTop, half, kButtonHeight));
    allowButton_ = makeButton("OK", true, CGRectMake(half, buttonsTop, half, kButtonHeight));

    card->addSubview(titleLabel);
    card->addSubview(messageLabel);
    card->addSubview(makeHairline(CGRectMake(0, buttonsTop - 0.5, kCardWidth, 0.5)));
    card->addSubview(makeHairline(CGRectMake(half - 0.25, buttonsTop, 0.5, kButtonHeight)));
    card->addSubview(denyButton_);
    card->addSubview(allowButton_);
    const double cardHeight = buttonsTop + kButtonHeight;
    card->setFrame(CGRectMake(std::round((area.size.width - kCardWidth) / 2),
                              std::round((area.size.height - cardHeight) / 2), kCardWidth, cardHeight));
    card->setAutoresizingMask(UIViewAutoresizingFlexibleLeftMargin | UIViewAutoresizingFlexibleRightMargin |
                              UIViewAutoresizingFlexibleTopMargin | UIViewAutoresizingFlexibleBottomMargin);
    addSubview(card);

    // Null targets always send; the buttons live no longer than this view.
    denyButton_->addTarget(
        nullptr, [this](Id) { answer(false); }, "answerDeny:", UIControlEventTouchUpInside);
    allowButton_->addTarget(
        nullptr, [this](Id) { answer(true); }, "answerAllow:", UIControlEventTouchUpInside);
}

void SystemPromptView::answer(bool allowed) {
    auto handler = std::move(answerHandler_);
    answerHandler_ = nullptr;
    // Leave once the button has finished handling its touch: removing the view now would free
    // the button while it is still on the stack.
    DispatchQueue::main()->async([self = sharedFrom(this)] { self->removeFromSuperview(); });
    if (handler) handler(allowed);
}
