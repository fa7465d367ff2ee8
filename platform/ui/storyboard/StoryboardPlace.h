#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Where something stands in a storyboard file: in words for messages ("scene 'Home',
// view.subviews[2] ('ivImage')") and as a JSON pointer into the text ("/scenes/Home/view/
// subviews/2"), from which a message gets its line and column.
struct StoryboardPlace {
    std::string text;
    std::string pointer; // empty: the whole document

    // The member named key, in words and pointer.
    StoryboardPlace member(std::string_view key) const;
    // The array element at index, in words and pointer.
    StoryboardPlace element(std::size_t index) const;
    // The member named key, still called by this place's words ("unknown key 'x'" points at
    // the key and names the view).
    StoryboardPlace pointingAt(std::string_view key) const;
};

// A problem with a storyboard file. Thrown inside the storyboard's reading and checking only,
// to unwind their recursion; they turn it into a result.
struct StoryboardProblem {
    StoryboardPlace place;
    std::string message;

    // "<file>:<line>:<column>: <place>: <message>", on one line.
    std::string describe(const std::string& fileName, std::string_view text) const;
};

[[noreturn]] void failAt(const StoryboardPlace& place, std::string message);
