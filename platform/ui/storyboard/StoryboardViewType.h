#pragma once

#include "platform/ui/storyboard/StoryboardValue.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

class UIView;
struct StoryboardView;

// One key a view type reads from the file: the kind of value it takes and how the value
// reaches a new view. Made from a typed setter by ViewKey (ViewRegistration.h).
struct StoryboardViewKey {
    std::string name;
    StoryboardValueKind kind = StoryboardValueKind::String;
    StoryboardNames names;                // Choice and Flags
    std::optional<StoryboardRange> range; // Number, when limited
    std::function<void(UIView& view, const StoryboardValue& value)> apply;
};

// A check across keys of one view ("'min' is greater than 'max'"): the problem, or empty.
using StoryboardViewCheck = std::function<std::string(const StoryboardView& view)>;

// A view class as storyboard files name it ("type": "UILabel").
struct StoryboardViewType {
    std::string name;
    std::type_index cppType = typeid(void);
    std::optional<std::type_index> base; // the registered class whose keys it inherits
    std::function<std::shared_ptr<UIView>()> make;
    // Applied in this order: inherited keys first, then the type's own.
    std::vector<std::shared_ptr<const StoryboardViewKey>> keys;
    std::vector<StoryboardViewCheck> checks;
    bool takesActions = false;         // a control: "actions"
    bool takesCollectionSetUp = false; // a collection view: "dataSource", "delegate", "prototypes"

    // Null for a key the type doesn't read.
    std::shared_ptr<const StoryboardViewKey> key(std::string_view keyName) const;
    // This type with base's keys and checks before its own; an own key of the same name as a
    // base key replaces it.
    StoryboardViewType inheriting(const StoryboardViewType& baseType) const;
};
