#include "platform/ui/events/UITargetAction.h"

UITargetAction::UITargetAction(const Id& target, std::string selector, Action action)
    : target_(target), hasTarget_(target != nullptr), targetKey_(target.get()),
      selector_(std::move(selector)), action_(std::move(action)) {}

bool UITargetAction::isFor(const Id& target, const std::string& selector) const {
    return targetKey_ == target.get() && selector_ == selector;
}

bool UITargetAction::matches(const Id& target, const std::string& selector) const {
    return targetKey_ == target.get() && (selector.empty() || selector_ == selector);
}

void UITargetAction::send(const Id& sender) const {
    if (hasTarget_ && target_.expired()) return;
    action_(sender);
}
