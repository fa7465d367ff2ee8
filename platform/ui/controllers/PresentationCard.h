#pragma once

#include "platform/graphics/CGGeometry.h"
#include "platform/graphics/UIImage.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class UIView;

// The look of alerts and the share sheet: a white rounded card centred over a dimmed
// screen, with a bold title, a message, an optional picture and a row or stack of buttons
// separated by hairlines. The dimmed screen takes every touch around the card.
class PresentationCard {
public:
    enum class ButtonStyle { Normal, Bold, Destructive };
    struct Button {
        std::string title;
        ButtonStyle style = ButtonStyle::Normal;
        std::function<void()> onTap;
    };
    struct Content {
        std::string title;
        std::string message;
        std::shared_ptr<UIImage> picture;
        std::vector<Button> buttons;
        CGFloat width = 270;
        // Two buttons side by side when both titles fit; otherwise one above the other.
        bool pairButtons = true;
    };

    static std::shared_ptr<UIView> makeScreen(const Content& content, const CGRect& screenBounds);
};
