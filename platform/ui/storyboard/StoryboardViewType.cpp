#include "platform/ui/storyboard/StoryboardViewType.h"

#include <algorithm>

std::shared_ptr<const StoryboardViewKey> StoryboardViewType::key(std::string_view keyName) const {
    auto found =
        std::find_if(keys.begin(), keys.end(), [&](const auto& key) { return key->name == keyName; });
    return found == keys.end() ? nullptr : *found;
}

StoryboardViewType StoryboardViewType::inheriting(const StoryboardViewType& baseType) const {
    StoryboardViewType merged = *this;
    merged.keys.clear();
    for (const auto& inherited : baseType.keys) {
        if (!key(inherited->name)) merged.keys.push_back(inherited);
    }
    merged.keys.insert(merged.keys.end(), keys.begin(), keys.end());
    merged.checks = baseType.checks;
    merged.checks.insert(merged.checks.end(), checks.begin(), checks.end());
    return merged;
}
