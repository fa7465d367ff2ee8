#pragma once

#include "platform/ui/views/UIColor.h"
#include "platform/ui/views/UIFont.h"

#include <memory>
#include <optional>

// The look of a navigation bar: background, the hairline under it, the title's text.
// A value: bars and the appearance proxy keep their own copies.
class UINavigationBarAppearance {
public:
    // The title's text attributes; unset entries keep the bar's defaults.
    struct TitleTextAttributes {
        std::optional<UIColor> foregroundColor;
        std::shared_ptr<UIFont> font; // null: the bold system font of 17 points
    };

    // A light, slightly translucent background with a grey hairline.
    UINavigationBarAppearance();

    // An opaque white background with a grey hairline, default title attributes.
    void configureWithOpaqueBackground();

    UIColor backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(const UIColor& color) { backgroundColor_ = color; }
    // Clear: no hairline under the bar.
    UIColor shadowColor() const { return shadowColor_; }
    void setShadowColor(const UIColor& color) { shadowColor_ = color; }
    const TitleTextAttributes& titleTextAttributes() const { return titleTextAttributes_; }
    void setTitleTextAttributes(TitleTextAttributes attributes) {
        titleTextAttributes_ = std::move(attributes);
    }

    // What the title is drawn with.
    UIColor resolvedTitleColor() const;
    std::shared_ptr<UIFont> resolvedTitleFont() const;

private:
    UIColor backgroundColor_;
    UIColor shadowColor_;
    TitleTextAttributes titleTextAttributes_;
};
