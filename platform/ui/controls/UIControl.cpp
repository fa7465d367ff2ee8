#include "platform/ui/controls/UIControl.h"

#include "platform/ui/events/UIEvent.h"

#include <algorithm>

void UIControl::addTarget(const Id& target, Action action, const std::string& selector,
                          UIControlEvents events) {
    if (!action || events == 0) return;
    for (auto& entry : actions_) {
        if (entry.targetAction.isFor(target, selector)) {
            // Known pair: it only learns the new events.
            entry.events |= events;
            return;
        }
    }
    actions_.push_back({UITargetAction(target, selector, std::move(action)), events});
}

void UIControl::removeTarget(const Id& target, const std::string& selector, UIControlEvents events) {
    for (auto& entry : actions_)
        if (entry.targetAction.matches(target, selector)) entry.events &= ~events;
    std::erase_if(actions_, [](const ControlAction& entry) { return entry.events == 0; });
}

void UIControl::sendActionsForControlEvents(UIControlEvents events) {
    // Copies: an action may add or remove actions, or drop the last owner of this control.
    auto keep = shared_from_this();
    const auto actions = actions_;
    for (const auto& entry : actions)
        if (entry.events & events) entry.targetAction.send(keep);
}

std::vector<std::string> UIControl::selectorsForControlEvents(UIControlEvents events) const {
    std::vector<std::string> selectors;
    for (const auto& entry : actions_)
        if (entry.events & events) selectors.push_back(entry.targetAction.selector());
    return selectors;
}

void UIControl::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (!enabled) cancelTracking();
    stateDidChange();
}

void UIControl::setHighlighted(bool highlighted) {
    if (highlighted == highlighted_) return;
    highlighted_ = highlighted;
    stateDidChange();
}

void UIControl::setSelected(bool selected) {
    if (selected == selected_) return;
    selected_ = selected;
    stateDidChange();
}

UIControlState UIControl::state() const {
    UIControlState state = UIControlStateNormal;
    if (highlighted_) state |= UIControlStateHighlighted;
    if (!enabled_) state |= UIControlStateDisabled;
    if (selected_) state |= UIControlStateSelected;
    return state;
}

// MARK: Touch tracking

void UIControl::touchesBegan(const UITouchSet& touches, const UIEvent& /*event*/) {
    if (!enabled_ || tracking_ || touches.empty()) return;
    const CGPoint point = touches.front()->locationInView(this);
    touchInside_ = true;
    tracking_ = beginTracking(point);
    sendActionsForControlEvents(UIControlEventTouchDown);
}

void UIControl::touchesMoved(const UITouchSet& touches, const UIEvent& /*event*/) {
    if (!tracking_ || touches.empty()) return;
    sendTrackingEvents(touches.front()->locationInView(this), false);
}

void UIControl::touchesEnded(const UITouchSet& touches, const UIEvent& /*event*/) {
    if (!tracking_ || touches.empty()) return;
    tracking_ = false;
    sendTrackingEvents(touches.front()->locationInView(this), true);
}

void UIControl::touchesCancelled(const UITouchSet& /*touches*/, const UIEvent& /*event*/) {
    if (!tracking_) return;
    cancelTracking();
    sendActionsForControlEvents(UIControlEventTouchCancel);
}

void UIControl::sendTrackingEvents(CGPoint point, bool ended) {
    const bool inside = pointInside(point, nullptr);
    const bool was = touchInside_;
    touchInside_ = inside;
    if (ended) {
        endTracking(point);
        sendActionsForControlEvents(inside ? UIControlEventTouchUpInside : UIControlEventTouchUpOutside);
        return;
    }
    continueTracking(point);
    if (inside != was)
        sendActionsForControlEvents(inside ? UIControlEventTouchDragEnter : UIControlEventTouchDragExit);
    sendActionsForControlEvents(inside ? UIControlEventTouchDragInside : UIControlEventTouchDragOutside);
}

bool UIControl::beginTracking(CGPoint /*point*/) {
    setHighlighted(true);
    return true;
}

void UIControl::continueTracking(CGPoint point) {
    setHighlighted(pointInside(point, nullptr));
}

void UIControl::endTracking(CGPoint /*point*/) {
    setHighlighted(false);
}

void UIControl::cancelTracking() {
    tracking_ = false;
    setHighlighted(false);
}
