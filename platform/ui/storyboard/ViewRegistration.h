#pragma once

#include "platform/ui/collection/UICollectionView.h"
#include "platform/ui/controls/UIControl.h"
#include "platform/ui/storyboard/StoryboardArgument.h"
#include "platform/ui/storyboard/StoryboardRegistry.h"
#include "platform/ui/storyboard/StoryboardViewType.h"
#include "platform/ui/views/UIView.h"

#include <concepts>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// Registering a view class with the storyboard: the name files give as "type", and the keys
// it reads on top of those of its base class (UIView's frame, looks and identity at least).
//
//   void BadgeView::registerWithStoryboard() {            // called from registerApplicationClasses()
//       static const ViewRegistration<BadgeView, UILabel> registration{
//           "BadgeView",
//           {{"badgeCount", &BadgeView::setBadgeCount},   // "badgeCount": 3
//            {"badgeStyle", kBadgeStyles, &BadgeView::setBadgeStyle}}};  // "badgeStyle": "round"
//   }
//
// A setter is a member function of the class (or of a base) or a callable taking (View&, value);
// the type of the value says what the file must give: bool, int (a whole number), CGFloat or
// float, std::string, UIColor, CGRect, CGSize, UIEdgeInsets, std::shared_ptr<UIImage> (an image
// name), std::shared_ptr<UIFont>, or std::optional of one of these. An enum is read by name
// from a StoryboardChoices table, a mask as an array of names from StoryboardFlags. Keys are
// applied in table order after the inherited ones; a key named like a base key replaces it.
// The base class must be registered first; the view is made by View::make() when that returns
// the class itself, else std::make_shared<View>(), unless a factory is given.

// The names an enum key accepts.
template <class Enum> using StoryboardChoices = std::vector<std::pair<std::string, Enum>>;
// The flag names of a mask key ("autoresizing": ["flexibleWidth", "flexibleTopMargin"]).
using StoryboardFlags = std::vector<std::pair<std::string, unsigned>>;

namespace storyboard_detail {

// The value type a setter takes: void (Class::*)(Argument), or a callable (View&, Argument).
template <class Setter> struct SetterArgument : SetterArgument<decltype(&Setter::operator())> {};
template <class Class, class Argument> struct SetterArgument<void (Class::*)(Argument)> {
    using type = std::decay_t<Argument>;
};
template <class Callable, class View, class Argument>
struct SetterArgument<void (Callable::*)(View&, Argument) const> {
    using type = std::decay_t<Argument>;
};

template <class Setter> using SetterArgumentType = typename SetterArgument<Setter>::type;

} // namespace storyboard_detail

// One row of a registration's key table.
template <class View> class ViewKey {
public:
    template <class Setter> ViewKey(std::string name, Setter setter) {
        using Argument = StoryboardArgument<storyboard_detail::SetterArgumentType<Setter>>;
        init(std::move(name), Argument::kind, [setter](View& view, const StoryboardValue& value) {
            std::invoke(setter, view, Argument::from(value));
        });
    }

    // A number within range.
    template <class Setter>
    ViewKey(std::string name, StoryboardRange range, Setter setter)
        : ViewKey(std::move(name), std::move(setter)) {
        static_assert(StoryboardArgument<storyboard_detail::SetterArgumentType<Setter>>::kind ==
                          StoryboardValueKind::Number,
                      "a range limits a number");
        key_->range = range;
    }

    // An enum, by the names of choices.
    template <class Enum, class Setter>
    ViewKey(std::string name, const StoryboardChoices<Enum>& choices, Setter setter) {
        static_assert(std::is_same_v<storyboard_detail::SetterArgumentType<Setter>, Enum>,
                      "the setter takes the enum of the choices");
        init(std::move(name), StoryboardValueKind::Choice,
             [setter](View& view, const StoryboardValue& value) {
                 std::invoke(setter, view, static_cast<Enum>(std::get<int>(value)));
             });
        for (const auto& [choice, number] : choices)
            key_->names.emplace_back(choice, static_cast<int>(number));
    }

    // A mask, as an array of flag names.
    template <class Setter> ViewKey(std::string name, const StoryboardFlags& flags, Setter setter) {
        static_assert(std::is_same_v<storyboard_detail::SetterArgumentType<Setter>, unsigned>,
                      "the setter takes the mask as unsigned");
        init(std::move(name), StoryboardValueKind::Flags, [setter](View& view, const StoryboardValue& value) {
            std::invoke(setter, view, static_cast<unsigned>(std::get<int>(value)));
        });
        for (const auto& [flag, bits] : flags)
            key_->names.emplace_back(flag, static_cast<int>(bits));
    }

    std::shared_ptr<const StoryboardViewKey> key() const { return key_; }

private:
    void init(std::string name, StoryboardValueKind kind,
              std::function<void(View&, const StoryboardValue&)> apply) {
        key_ = std::make_shared<StoryboardViewKey>();
        key_->name = std::move(name);
        key_->kind = kind;
        key_->apply = [apply = std::move(apply)](UIView& view, const StoryboardValue& value) {
            apply(dynamic_cast<View&>(view), value);
        };
    }

    std::shared_ptr<StoryboardViewKey> key_;
};

template <class View, class Base = void> class ViewRegistration {
    static_assert(std::is_base_of_v<UIView, View>, "a view type is a UIView");
    static_assert(std::is_void_v<Base> ? std::is_same_v<View, UIView>
                                       : std::is_base_of_v<Base, View> && !std::is_same_v<Base, View>,
                  "Base: the registered class whose keys View inherits (UIView at least)");

public:
    using Factory = std::function<std::shared_ptr<View>()>;

    explicit ViewRegistration(std::string typeName, std::initializer_list<ViewKey<View>> keys = {},
                              Factory make = nullptr, StoryboardViewCheck check = nullptr)
        : ViewRegistration(StoryboardRegistry::shared(), std::move(typeName), keys, std::move(make),
                           std::move(check)) {}

    // For the platform's own types, registered while the registry is made.
    ViewRegistration(StoryboardRegistry& registry, std::string typeName,
                     std::initializer_list<ViewKey<View>> keys, Factory make = nullptr,
                     StoryboardViewCheck check = nullptr) {
        StoryboardViewType type;
        type.name = std::move(typeName);
        type.cppType = typeid(View);
        if constexpr (!std::is_void_v<Base>) type.base = typeid(Base);
        type.make = make ? std::function<std::shared_ptr<UIView>()>(std::move(make)) : &makeDefault;
        for (const auto& key : keys)
            type.keys.push_back(key.key());
        if (check) type.checks.push_back(std::move(check));
        type.takesActions = std::is_base_of_v<UIControl, View>;
        type.takesCollectionSetUp = std::is_base_of_v<UICollectionView, View>;
        registry.addViewType(std::move(type));
    }

private:
    static std::shared_ptr<UIView> makeDefault() {
        if constexpr (requires {
                          { View::make() } -> std::same_as<std::shared_ptr<View>>;
                      })
            return View::make();
        else
            return std::make_shared<View>();
    }
};
