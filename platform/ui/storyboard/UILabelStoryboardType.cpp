#include "platform/ui/storyboard/PlatformStoryboardTypes.h"
#include "platform/ui/views/UILabel.h"

void registerUILabelStoryboardType(StoryboardRegistry& registry) {
    static const StoryboardChoices<NSTextAlignment> alignments{{"left", NSTextAlignment::Left},
                                                               {"center", NSTextAlignment::Center},
                                                               {"right", NSTextAlignment::Right}};
    const ViewRegistration<UILabel, UIView> registration(
        registry, "UILabel",
        {{"text", &UILabel::setText},
         {"font", &UILabel::setFont},
         {"textColor", &UILabel::setTextColor},
         {"alignment", alignments, &UILabel::setTextAlignment},
         {"numberOfLines", &UILabel::setNumberOfLines}});
}
