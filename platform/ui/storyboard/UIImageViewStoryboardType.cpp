#include "platform/ui/storyboard/PlatformStoryboardTypes.h"
#include "platform/ui/views/UIImageView.h"

void registerUIImageViewStoryboardType(StoryboardRegistry& registry) {
    const ViewRegistration<UIImageView, UIView> registration(registry, "UIImageView",
                                                             {{"image", &UIImageView::setImage}});
}
