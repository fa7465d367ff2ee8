#include "platform/ui/controls/UISlider.h"
#include "platform/ui/storyboard/PlatformStoryboardTypes.h"
#include "platform/ui/storyboard/StoryboardDocument.h"

namespace {

std::string checkRange(const StoryboardView& view) {
    const auto* minimum = view.property("min");
    const auto* maximum = view.property("max");
    if (minimum && maximum && std::get<CGFloat>(*minimum) > std::get<CGFloat>(*maximum))
        return "'min' is greater than 'max'";
    return "";
}

} // namespace

void registerUISliderStoryboardType(StoryboardRegistry& registry) {
    // Minimum and maximum first, so that the value is kept within them.
    const ViewRegistration<UISlider, UIView> registration(registry, "UISlider",
                                                          {{"min", &UISlider::setMinimumValue},
                                                           {"max", &UISlider::setMaximumValue},
                                                           {"value", &UISlider::setValue},
                                                           {"enabled", &UISlider::setEnabled}},
                                                          nullptr, checkRange);
}
