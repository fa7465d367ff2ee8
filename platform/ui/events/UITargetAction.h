#pragma once

#include "platform/foundation/NSObject.h"

#include <functional>
#include <memory>
#include <string>

// An action registered for a target under a selector. The target is held weakly and known by
// its address; a null target always receives.
class UITargetAction {
public:
    using Action = std::function<void(Id sender)>;

    UITargetAction(const Id& target, std::string selector, Action action);

    // The same registration: this target with exactly this selector.
    bool isFor(const Id& target, const std::string& selector) const;
    // For removal: an empty selector stands for every selector of the target.
    bool matches(const Id& target, const std::string& selector) const;
    // Sends unless the target is gone.
    void send(const Id& sender) const;
    const std::string& selector() const { return selector_; }

private:
    std::weak_ptr<NSObject> target_;
    bool hasTarget_;
    const NSObject* targetKey_;
    std::string selector_;
    Action action_;
};
