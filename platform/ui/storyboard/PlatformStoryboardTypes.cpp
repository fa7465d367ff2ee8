#include "platform/ui/storyboard/PlatformStoryboardTypes.h"

void registerPlatformStoryboardTypes(StoryboardRegistry& registry) {
    registerUIViewStoryboardType(registry);
    registerUILabelStoryboardType(registry);
    registerUIImageViewStoryboardType(registry);
    registerUIButtonStoryboardType(registry);
    registerUISliderStoryboardType(registry);
    registerUICollectionViewStoryboardType(registry);
}
