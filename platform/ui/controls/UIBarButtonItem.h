#pragma once

#include "platform/foundation/NSObject.h"
#include "platform/graphics/UIImage.h"
#include "platform/ui/views/UIColor.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

// The model of a navigation bar button: a title or an image, enabled, tint, target-action.
// The navigation bar draws it and calls sendAction when it is tapped.
class UIBarButtonItem : public NSObject {
public:
    using Action = std::function<void(Id sender)>;

    UIBarButtonItem() = default;
    static std::shared_ptr<UIBarButtonItem> withTitle(std::string title);
    static std::shared_ptr<UIBarButtonItem> withImage(std::shared_ptr<UIImage> image);

    const std::optional<std::string>& title() const { return title_; }
    void setTitle(std::optional<std::string> title);
    std::shared_ptr<UIImage> image() const { return image_; }
    void setImage(std::shared_ptr<UIImage> image);
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Unset: the bar's tint.
    const std::optional<UIColor>& tintColor() const { return tintColor_; }
    void setTintColor(std::optional<UIColor> color);
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& accessibilityIdentifier() const { return accessibilityIdentifier_; }
    void setAccessibilityIdentifier(std::string id) { accessibilityIdentifier_ = std::move(id); }

    // The target is held weakly; once it is gone the action is skipped. A null target always sends.
    void setTarget(const Id& target, Action action, std::string selector);
    const std::string& selector() const { return selector_; }
    // Runs the action with this item as sender, when enabled.
    void sendAction();

    // The bar redraws when any property changes.
    void setChangeHandler(std::function<void()> handler) { changed_ = std::move(handler); }

private:
    void notify();

    std::optional<std::string> title_;
    std::shared_ptr<UIImage> image_;
    bool enabled_ = true;
    std::optional<UIColor> tintColor_;
    int tag_ = 0;
    std::string accessibilityIdentifier_;
    std::weak_ptr<NSObject> target_;
    bool hasTarget_ = false;
    Action action_;
    std::string selector_;
    std::function<void()> changed_;
};
