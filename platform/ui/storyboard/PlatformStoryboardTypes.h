#pragma once

#include "platform/ui/storyboard/ViewRegistration.h"

class StoryboardRegistry;

// The platform's view types, registered by the registry as it is made: explicit calls,
// because static registration objects in a static library are dropped by the linker.
void registerPlatformStoryboardTypes(StoryboardRegistry& registry);

// One per file; a base class before its subclasses.
void registerUIViewStoryboardType(StoryboardRegistry& registry);
void registerUILabelStoryboardType(StoryboardRegistry& registry);
void registerUIImageViewStoryboardType(StoryboardRegistry& registry);
void registerUIButtonStoryboardType(StoryboardRegistry& registry);
void registerUISliderStoryboardType(StoryboardRegistry& registry);
void registerUICollectionViewStoryboardType(StoryboardRegistry& registry);

// "contentMode" of views, and of a button's image.
const StoryboardChoices<UIViewContentMode>& storyboardContentModes();
