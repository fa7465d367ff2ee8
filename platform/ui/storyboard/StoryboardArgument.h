#pragma once

#include "platform/ui/storyboard/StoryboardValue.h"

#include <memory>
#include <optional>
#include <string>

class UIFont;
class UIImage;

template <class> inline constexpr bool kStoryboardArgumentUnsupported = false;

// The kind of value a setter's argument is read as, and the argument made from the value.
// Enums and masks are read by name: see ViewKey (ViewRegistration.h).
template <class Argument> struct StoryboardArgument {
    static_assert(kStoryboardArgumentUnsupported<Argument>,
                  "a storyboard setter takes bool, int, CGFloat, float, std::string, UIColor, CGRect, "
                  "CGSize, UIEdgeInsets, std::shared_ptr<UIImage>, std::shared_ptr<UIFont> or a "
                  "std::optional of one; an enum needs its StoryboardChoices");
};

template <class Stored, StoryboardValueKind Kind> struct StoredStoryboardArgument {
    static constexpr StoryboardValueKind kind = Kind;
    static Stored from(const StoryboardValue& value) { return std::get<Stored>(value); }
};

template <> struct StoryboardArgument<bool> : StoredStoryboardArgument<bool, StoryboardValueKind::Bool> {};
template <> struct StoryboardArgument<int> : StoredStoryboardArgument<int, StoryboardValueKind::Integer> {};
template <>
struct StoryboardArgument<CGFloat> : StoredStoryboardArgument<CGFloat, StoryboardValueKind::Number> {};
template <>
struct StoryboardArgument<std::string> : StoredStoryboardArgument<std::string, StoryboardValueKind::String> {
};
template <>
struct StoryboardArgument<UIColor> : StoredStoryboardArgument<UIColor, StoryboardValueKind::Colour> {};
template <>
struct StoryboardArgument<CGRect> : StoredStoryboardArgument<CGRect, StoryboardValueKind::Rect> {};
template <>
struct StoryboardArgument<CGSize> : StoredStoryboardArgument<CGSize, StoryboardValueKind::Size> {};
template <>
struct StoryboardArgument<UIEdgeInsets>
    : StoredStoryboardArgument<UIEdgeInsets, StoryboardValueKind::Insets> {};

template <> struct StoryboardArgument<float> {
    static constexpr StoryboardValueKind kind = StoryboardValueKind::Number;
    static float from(const StoryboardValue& value) { return static_cast<float>(std::get<CGFloat>(value)); }
};

// The bundle's image of that name; none when it cannot be loaded.
template <> struct StoryboardArgument<std::shared_ptr<UIImage>> {
    static constexpr StoryboardValueKind kind = StoryboardValueKind::ImageName;
    static std::shared_ptr<UIImage> from(const StoryboardValue& value);
};

// The named font, else the system font of the size.
template <> struct StoryboardArgument<std::shared_ptr<UIFont>> {
    static constexpr StoryboardValueKind kind = StoryboardValueKind::Font;
    static std::shared_ptr<UIFont> from(const StoryboardValue& value);
};

template <class Argument> struct StoryboardArgument<std::optional<Argument>> {
    static constexpr StoryboardValueKind kind = StoryboardArgument<Argument>::kind;
    static std::optional<Argument> from(const StoryboardValue& value) {
        return StoryboardArgument<Argument>::from(value);
    }
};
