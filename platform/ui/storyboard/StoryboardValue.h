#pragma once

#include "platform/graphics/CGGeometry.h"
#include "platform/ui/collection/UIScrollView.h"
#include "platform/ui/views/UIColor.h"

#include <string>
#include <utility>
#include <variant>
#include <vector>

// The value of one view key as the storyboard file gave it, already checked for its kind.

struct StoryboardFont {
    std::string name; // empty: the system font
    CGFloat size = 17;
    bool bold = false; // system font only

    bool operator==(const StoryboardFont&) const = default;
};

// What the file must give for a key. The JSON form of each is documented in StoryboardLoader.h.
enum class StoryboardValueKind {
    Bool,
    Integer, // a whole number
    Number,
    String,
    Colour,
    Rect,      // [x, y, width, height]
    Size,      // [width, height]
    Insets,    // [top, left, bottom, right]
    ImageName, // a bundle resource name
    Font,
    Choice, // one name of a list
    Flags,  // an array of names of a list, or'ed together
};

// Choice and Flags: int; ImageName: std::string.
using StoryboardValue =
    std::variant<bool, int, CGFloat, std::string, UIColor, CGRect, CGSize, UIEdgeInsets, StoryboardFont>;

// The names a Choice or Flags key accepts, with the number each stands for.
using StoryboardNames = std::vector<std::pair<std::string, int>>;

// Closed range of a Number key.
struct StoryboardRange {
    CGFloat minimum;
    CGFloat maximum;
};
