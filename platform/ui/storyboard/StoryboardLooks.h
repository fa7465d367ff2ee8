#pragma once

#include "platform/ui/storyboard/StoryboardDocument.h"

class UIView;

// Gives a view the frame, autoresizing and looks its storyboard entry sets; keys the view's
// class doesn't have were refused when the file was read. An image that cannot be loaded
// leaves the view without one.
void applyStoryboardLooks(UIView& view, const StoryboardView& spec);
