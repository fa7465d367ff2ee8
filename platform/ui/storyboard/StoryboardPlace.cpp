#include "platform/ui/storyboard/StoryboardPlace.h"

#include "platform/ui/storyboard/StoryboardJsonLocator.h"

#include <utility>

StoryboardPlace StoryboardPlace::member(std::string_view key) const {
    return {text + "." + std::string(key), StoryboardJsonLocator::memberPointer(pointer, key)};
}

StoryboardPlace StoryboardPlace::element(std::size_t index) const {
    return {text + "[" + std::to_string(index) + "]", pointer + "/" + std::to_string(index)};
}

StoryboardPlace StoryboardPlace::pointingAt(std::string_view key) const {
    return {text, StoryboardJsonLocator::memberPointer(pointer, key)};
}

std::string StoryboardProblem::describe(const std::string& fileName, std::string_view text) const {
    auto [line, column] = StoryboardJsonLocator::locate(text, place.pointer);
    return fileName + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + place.text + ": " +
           message;
}

void failAt(const StoryboardPlace& place, std::string message) {
    throw StoryboardProblem{place, std::move(message)};
}
