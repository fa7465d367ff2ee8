#include "platform/ui/controllers/UINavigationBar.h"

#include "platform/foundation/SharedFromThis.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/controls/UIBarButtonItem.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/views/UILabel.h"

#include <algorithm>

namespace {
constexpr CGFloat kSideMargin = 8;
constexpr CGFloat kItemPadding = 16;
constexpr CGFloat kMinimumItemWidth = 44;
constexpr CGFloat kMaximumItemWidth = 140;
constexpr CGFloat kHairline = 0.5;
} // namespace

UINavigationBar::AppearanceProxy& UINavigationBar::appearance() {
    static AppearanceProxy proxy;
    return proxy;
}

UINavigationBar::UINavigationBar(const CGRect& frame)
    : UIView(frame), standard_(appearance().standardAppearance()),
      scrollEdge_(appearance().scrollEdgeAppearance()), titleLabel_(UILabel::make()),
      leftButton_(makeItemButton()), rightButton_(makeItemButton()) {
    if (appearance().tintColor()) setTintColor(appearance().tintColor());
    titleLabel_->setTextAlignment(NSTextAlignment::Center);
    leftButton_->setHidden(true);
    rightButton_->setHidden(true);
}

std::shared_ptr<UIButton> UINavigationBar::makeItemButton() {
    auto button = UIButton::make(CGRectZero, UIButtonType::System);
    button->setTitleFont(UIFont::systemFontOfSize(17));
    return button;
}

void UINavigationBar::setStandardAppearance(std::optional<UINavigationBarAppearance> appearance) {
    standard_ = std::move(appearance);
    refresh();
}

void UINavigationBar::setScrollEdgeAppearance(std::optional<UINavigationBarAppearance> appearance) {
    scrollEdge_ = std::move(appearance);
    refresh();
}

UINavigationBarAppearance UINavigationBar::currentAppearance() const {
    if (scrollEdge_) return *scrollEdge_;
    if (standard_) return *standard_;
    return {};
}

void UINavigationBar::attachSubviews() {
    if (titleLabel_->superview()) return;
    addSubview(titleLabel_);
    addSubview(leftButton_);
    addSubview(rightButton_);
}

void UINavigationBar::showItemOf(const std::shared_ptr<UIViewController>& controller) {
    auto item = controller ? controller->navigationItem() : nullptr;
    if (item_ && item_ != item) {
        // The item we leave no longer drives this bar.
        item_->setChangeHandler(nullptr);
        if (item_->leftBarButtonItem()) item_->leftBarButtonItem()->setChangeHandler(nullptr);
        if (item_->rightBarButtonItem()) item_->rightBarButtonItem()->setChangeHandler(nullptr);
    }
    item_ = item;
    controller_ = controller;
    if (item_) {
        std::weak_ptr<UINavigationBar> weak = sharedFrom(this);
        item_->setChangeHandler([weak] {
            if (auto bar = weak.lock()) bar->refresh();
        });
    }
    refresh();
}

std::string UINavigationBar::titleText() const {
    if (item_ && item_->title()) return *item_->title();
    auto controller = controller_.lock();
    return controller ? controller->title() : "";
}

void UINavigationBar::watch(const std::shared_ptr<UIBarButtonItem>& item) {
    if (!item) return;
    std::weak_ptr<UINavigationBar> weak = sharedFrom(this);
    item->setChangeHandler([weak] {
        if (auto bar = weak.lock()) bar->refresh();
    });
}

void UINavigationBar::refresh() {
    if (weak_from_this().expired()) return; // still being made: showItemOf comes later
    attachSubviews();
    UINavigationBarAppearance look = currentAppearance();
    titleLabel_->setText(titleText());
    titleLabel_->setFont(look.resolvedTitleFont());
    titleLabel_->setTextColor(look.resolvedTitleColor());
    auto left = item_ ? item_->leftBarButtonItem() : nullptr;
    auto right = item_ ? item_->rightBarButtonItem() : nullptr;
    watch(left);
    watch(right);
    refreshButton(*leftButton_, left);
    refreshButton(*rightButton_, right);
    // Laid out at once rather than before the next drawing: taps may come first.
    layoutSubviews();
    setNeedsDisplay();
}

void UINavigationBar::refreshButton(UIButton& button, const std::shared_ptr<UIBarButtonItem>& item) {
    button.removeTarget(nullptr, "", UIControlEventAllEvents);
    bool invisible = !item || (item->tintColor() && item->tintColor()->isClear());
    button.setHidden(invisible);
    if (!item) return;
    button.setTitle(item->title(), UIControlStateNormal);
    button.setImage(item->image(), UIControlStateNormal);
    button.setTintColor(item->tintColor());
    button.setEnabled(item->isEnabled());
    button.setAccessibilityIdentifier(item->accessibilityIdentifier());
    std::weak_ptr<UIBarButtonItem> weak = item;
    button.addTarget(
        nullptr,
        [weak](Id) {
            if (auto tapped = weak.lock()) tapped->sendAction();
        },
        item->selector(), UIControlEventTouchUpInside);
}

void UINavigationBar::layoutSubviews() {
    CGRect area = bounds();
    CGFloat top = area.size.height - kBarHeight;
    auto widthOf = [](const UIButton& button) {
        if (button.isHidden()) return CGFloat(0);
        // An icon item is a square touch target; its picture shrinks to fit the bar.
        auto title = button.currentTitle();
        if (!title || title->empty()) return kMinimumItemWidth;
        CGFloat fitting = button.sizeThatFits(CGSizeMake(kMaximumItemWidth, kBarHeight)).width + kItemPadding;
        return std::clamp(fitting, kMinimumItemWidth, kMaximumItemWidth);
    };
    CGFloat leftWidth = widthOf(*leftButton_), rightWidth = widthOf(*rightButton_);
    leftButton_->setFrame(CGRectMake(kSideMargin, top, leftWidth, kBarHeight));
    rightButton_->setFrame(
        CGRectMake(area.size.width - kSideMargin - rightWidth, top, rightWidth, kBarHeight));
    // The title stays centred on the bar whatever the items' widths.
    CGFloat inset = kSideMargin + std::max({leftWidth, rightWidth, kMinimumItemWidth}) + kSideMargin;
    titleLabel_->setFrame(
        CGRectMake(inset, top, std::max<CGFloat>(0, area.size.width - 2 * inset), kBarHeight));
}

void UINavigationBar::drawContent(cairo_t* cr, const CGRect& bounds) {
    UINavigationBarAppearance look = currentAppearance();
    look.backgroundColor().setSource(cr);
    cairo_rectangle(cr, bounds.origin.x, bounds.origin.y, bounds.size.width, bounds.size.height);
    cairo_fill(cr);
    if (look.shadowColor().isClear()) return;
    look.shadowColor().setSource(cr);
    cairo_rectangle(cr, bounds.origin.x, bounds.origin.y + bounds.size.height - kHairline, bounds.size.width,
                    kHairline);
    cairo_fill(cr);
}

void UINavigationBar::boundsSizeDidChange(CGSize /*oldSize*/) {
    layoutSubviews();
}

void UINavigationBar::tintColorDidChange() {
    UIView::tintColorDidChange();
    refresh();
}
