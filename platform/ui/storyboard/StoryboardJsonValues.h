#pragma once

#include "platform/ui/storyboard/StoryboardPlace.h"
#include "platform/ui/storyboard/StoryboardValue.h"
#include "platform/ui/storyboard/StoryboardViewType.h"

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

// Reading single values of a storyboard file, each checked for its kind and range. A value
// that doesn't fit throws a StoryboardProblem at its place.
namespace storyboard_json {

using KeyList = std::vector<std::string_view>;

void expectObject(const nlohmann::json& node, const StoryboardPlace& place);
// Every member of node among allowed.
void expectKeys(const nlohmann::json& node, const StoryboardPlace& place, const KeyList& allowed);
std::string readString(const nlohmann::json& node, const StoryboardPlace& place);
// object[key], a string that must be there and not be empty.
std::string requiredString(const nlohmann::json& object, std::string_view key, const StoryboardPlace& place);
bool readBool(const nlohmann::json& node, const StoryboardPlace& place);
// [width, height], not negative.
CGSize readSize(const nlohmann::json& node, const StoryboardPlace& place);
UIColor readColor(const nlohmann::json& node, const StoryboardPlace& place);
// One of choices.
std::string readChoice(const nlohmann::json& node, const StoryboardPlace& place, const KeyList& choices);
// The value of a view key, of the key's kind.
StoryboardValue readKeyValue(const nlohmann::json& node, const StoryboardViewKey& key,
                             const StoryboardPlace& place);

} // namespace storyboard_json
