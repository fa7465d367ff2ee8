#pragma once

#include "platform/foundation/Result.h"
#include "platform/ui/storyboard/StoryboardDocument.h"
#include "platform/ui/storyboard/StoryboardRegistry.h"

#include <string_view>

// Checks a document against the registered classes: every scene and cell class known and
// of the right kind, every outlet registered and of a fitting type (and connected once),
// every selector registered, collection-view connections to owners that can take them,
// every segue and the initial controller leading to a scene.
class StoryboardValidator {
public:
    // An error describing the first problem, placed in text (the document's source).
    static Result<void> validate(const StoryboardDocument& document, std::string_view text,
                                 const StoryboardRegistry& registry);
};
