#include "platform/ui/controls/UIBarButtonItem.h"

std::shared_ptr<UIBarButtonItem> UIBarButtonItem::withTitle(std::string title) {
    auto item = std::make_shared<UIBarButtonItem>();
    item->title_ = std::move(title);
    return item;
}

std::shared_ptr<UIBarButtonItem> UIBarButtonItem::withImage(std::shared_ptr<UIImage> image) {
    auto item = std::make_shared<UIBarButtonItem>();
    item->image_ = std::move(image);
    return item;
}

void UIBarButtonItem::setTitle(std::optional<std::string> title) {
    title_ = std::move(title);
    notify();
}

void UIBarButtonItem::setImage(std::shared_ptr<UIImage> image) {
    image_ = std::move(image);
    notify();
}

void UIBarButtonItem::setEnabled(bool enabled) {
    enabled_ = enabled;
    notify();
}

void UIBarButtonItem::setTintColor(std::optional<UIColor> color) {
    tintColor_ = color;
    notify();
}

void UIBarButtonItem::setTarget(const Id& target, Action action, std::string selector) {
    target_ = target;
    hasTarget_ = target != nullptr;
    action_ = std::move(action);
    selector_ = std::move(selector);
}

void UIBarButtonItem::sendAction() {
    if (!enabled_ || !action_) return;
    if (hasTarget_ && target_.expired()) return;
    auto action = action_; // the action may replace itself
    action(shared_from_this());
}

void UIBarButtonItem::notify() {
    if (changed_) changed_();
}
