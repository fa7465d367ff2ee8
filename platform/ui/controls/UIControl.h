#pragma once

#include "platform/ui/events/UITargetAction.h"
#include "platform/ui/views/UIView.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

using UIControlEvents = uint32_t;
inline constexpr UIControlEvents UIControlEventTouchDown = 1 << 0;
inline constexpr UIControlEvents UIControlEventTouchDownRepeat = 1 << 1;
inline constexpr UIControlEvents UIControlEventTouchDragInside = 1 << 2;
inline constexpr UIControlEvents UIControlEventTouchDragOutside = 1 << 3;
inline constexpr UIControlEvents UIControlEventTouchDragEnter = 1 << 4;
inline constexpr UIControlEvents UIControlEventTouchDragExit = 1 << 5;
inline constexpr UIControlEvents UIControlEventTouchUpInside = 1 << 6;
inline constexpr UIControlEvents UIControlEventTouchUpOutside = 1 << 7;
inline constexpr UIControlEvents UIControlEventTouchCancel = 1 << 8;
inline constexpr UIControlEvents UIControlEventValueChanged = 1 << 12;
inline constexpr UIControlEvents UIControlEventAllTouchEvents = 0x0FFF;
inline constexpr UIControlEvents UIControlEventAllEvents = 0xFFFFFFFF;

using UIControlState = uint32_t;
inline constexpr UIControlState UIControlStateNormal = 0;
inline constexpr UIControlState UIControlStateHighlighted = 1 << 0;
inline constexpr UIControlState UIControlStateDisabled = 1 << 1;
inline constexpr UIControlState UIControlStateSelected = 1 << 2;

// A view that turns touches into actions sent to targets.
class UIControl : public UIView {
public:
    using Action = UITargetAction::Action;

    using UIView::UIView;

    // The target is held weakly: once it is gone its actions are skipped. A null target
    // always sends. One target and selector pair sends once per event, however often added.
    void addTarget(const Id& target, Action action, const std::string& selector, UIControlEvents events);
    // Calls target->method(sender) while the target lives.
    template <class T>
    void addTarget(const std::shared_ptr<T>& target, void (T::*method)(Id), const std::string& selector,
                   UIControlEvents events) {
        std::weak_ptr<T> weak = target;
        addTarget(
            target,
            [weak, method](Id sender) {
                if (auto strong = weak.lock()) ((*strong).*method)(std::move(sender));
            },
            selector, events);
    }
    // An empty selector removes every action of the target for those events.
    void removeTarget(const Id& target, const std::string& selector, UIControlEvents events);
    void sendActionsForControlEvents(UIControlEvents events);
    // The selectors registered for any of the events, in order (test drivers find controls by them).
    std::vector<std::string> selectorsForControlEvents(UIControlEvents events) const;

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted);
    bool isSelected() const { return selected_; }
    void setSelected(bool selected);
    UIControlState state() const;
    bool isTracking() const { return tracking_; }

    void touchesBegan(const UITouchSet& touches, const UIEvent& event) override;
    void touchesMoved(const UITouchSet& touches, const UIEvent& event) override;
    void touchesEnded(const UITouchSet& touches, const UIEvent& event) override;
    void touchesCancelled(const UITouchSet& touches, const UIEvent& event) override;
    bool keepsTapsFromAncestors() const override { return true; }

protected:
    // Tracking hooks, point in bounds space. beginTracking returns whether to go on tracking.
    virtual bool beginTracking(CGPoint point);
    virtual void continueTracking(CGPoint point);
    virtual void endTracking(CGPoint point);
    virtual void cancelTracking();
    virtual void stateDidChange() { setNeedsDisplay(); }

private:
    struct ControlAction {
        UITargetAction targetAction;
        UIControlEvents events = 0;
    };
    void sendTrackingEvents(CGPoint point, bool ended);

    std::vector<ControlAction> actions_;
    bool enabled_ = true;
    bool highlighted_ = false;
    bool selected_ = false;
    bool tracking_ = false;
    bool touchInside_ = false;
};
