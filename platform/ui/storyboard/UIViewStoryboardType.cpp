#include "platform/ui/storyboard/PlatformStoryboardTypes.h"

const StoryboardChoices<UIViewContentMode>& storyboardContentModes() {
    static const StoryboardChoices<UIViewContentMode> modes{
        {"scaleToFill", UIViewContentMode::ScaleToFill},
        {"scaleAspectFit", UIViewContentMode::ScaleAspectFit},
        {"scaleAspectFill", UIViewContentMode::ScaleAspectFill}};
    return modes;
}

void registerUIViewStoryboardType(StoryboardRegistry& registry) {
    static const StoryboardFlags autoresizing{
        {"flexibleLeftMargin", UIViewAutoresizingFlexibleLeftMargin},
        {"flexibleWidth", UIViewAutoresizingFlexibleWidth},
        {"flexibleRightMargin", UIViewAutoresizingFlexibleRightMargin},
        {"flexibleTopMargin", UIViewAutoresizingFlexibleTopMargin},
        {"flexibleHeight", UIViewAutoresizingFlexibleHeight},
        {"flexibleBottomMargin", UIViewAutoresizingFlexibleBottomMargin}};
    const ViewRegistration<UIView> registration(
        registry, "UIView",
        {{"frame", &UIView::setFrame},
         {"autoresizing", autoresizing, &UIView::setAutoresizingMask},
         {"backgroundColor", &UIView::setBackgroundColor},
         {"cornerRadius", [](UIView& view, CGFloat radius) { view.layer().setCornerRadius(radius); }},
         {"clipsToBounds", &UIView::setClipsToBounds},
         {"hidden", &UIView::setHidden},
         {"alpha", StoryboardRange{0, 1}, &UIView::setAlpha},
         {"accessibilityIdentifier", &UIView::setAccessibilityIdentifier},
         {"tag", &UIView::setTag},
         {"userInteractionEnabled", &UIView::setUserInteractionEnabled},
         {"tintColor", &UIView::setTintColor},
         {"contentMode", storyboardContentModes(), &UIView::setContentMode}});
}
