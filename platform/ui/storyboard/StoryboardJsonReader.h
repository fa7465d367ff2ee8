#pragma once

#include "platform/ui/storyboard/StoryboardDocument.h"

#include <optional>
#include <string>
#include <string_view>

struct StoryboardReadResult {
    std::optional<StoryboardDocument> document;
    std::string error; // one line naming the file and the place; empty on success
};

// Turns storyboard JSON text into a StoryboardDocument, checking its shape: every view type
// registered, every key known for where it stands (a view's from its type), every value of
// the right kind. Names of classes, outlets and selectors are checked later, against the
// registered classes (StoryboardValidator).
class StoryboardJsonReader {
public:
    static StoryboardReadResult read(std::string_view text, const std::string& fileName);
};
