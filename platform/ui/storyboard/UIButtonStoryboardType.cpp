#include "platform/ui/controls/UIButton.h"
#include "platform/ui/storyboard/PlatformStoryboardTypes.h"

void registerUIButtonStoryboardType(StoryboardRegistry& registry) {
    const ViewRegistration<UIButton, UIView> registration(
        registry, "UIButton",
        {{"title", [](UIButton& button, std::string title) { button.setTitle(title, UIControlStateNormal); }},
         {"titleColor",
          [](UIButton& button, UIColor color) { button.setTitleColor(color, UIControlStateNormal); }},
         {"font", &UIButton::setTitleFont},
         {"image", [](UIButton& button,
                      std::shared_ptr<UIImage> image) { button.setImage(image, UIControlStateNormal); }},
         // The image's content mode: a button's own is never drawn.
         {"contentMode", storyboardContentModes(), &UIButton::setImageContentMode},
         {"enabled", &UIButton::setEnabled}},
        [] { return UIButton::make(CGRectZero, UIButtonType::System); });
}
