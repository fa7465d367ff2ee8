#pragma once

#include "platform/ui/storyboard/StoryboardDocument.h"
#include "platform/ui/storyboard/StoryboardPlace.h"
#include "platform/ui/storyboard/StoryboardRegistry.h"

#include <optional>

// Checks a document against the registered classes: every scene and cell class known and
// of the right kind, every outlet registered and of a fitting type (and connected once),
// every selector registered, collection-view connections to owners that can take them,
// every segue and the initial controller leading to a scene.
class StoryboardValidator {
public:
    // The first problem; none when everything fits.
    static std::optional<StoryboardProblem> validate(const StoryboardDocument& document,
                                                     const StoryboardRegistry& registry);
};
