#pragma once

#include "platform/foundation/JsonReader.h"

#include <string>
#include <string_view>

// Finds what a JSON pointer names in a JSON text, so that messages about a storyboard can give
// its line and column. Only asked when something is wrong, so it parses the text again.
class StoryboardJsonLocator {
public:
    // Where the pointer's target starts: a member at its key, an array element at its value.
    // A target the text lacks gives its deepest ancestor that is there; the text is valid JSON.
    static TextPosition locate(std::string_view text, const std::string& pointer);
    // pointer + "/" + key, with '~' and '/' escaped.
    static std::string memberPointer(const std::string& pointer, std::string_view key);
};
