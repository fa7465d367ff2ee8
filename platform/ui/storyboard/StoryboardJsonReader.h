#pragma once

#include "platform/foundation/Result.h"
#include "platform/ui/storyboard/StoryboardDocument.h"

#include <string>
#include <string_view>

// Turns storyboard JSON text into a StoryboardDocument, checking its shape: every view type
// registered, every key known for where it stands (a view's from its type), every value of
// the right kind. Names of classes, outlets and selectors are checked later, against the
// registered classes (StoryboardValidator). An error is one line naming the file and the place.
class StoryboardJsonReader {
public:
    static Result<StoryboardDocument> read(std::string_view text, const std::string& fileName);
};
