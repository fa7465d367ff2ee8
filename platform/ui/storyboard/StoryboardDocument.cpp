#include "platform/ui/storyboard/StoryboardDocument.h"

#include <algorithm>

const StoryboardValue* StoryboardView::property(std::string_view key) const {
    for (const StoryboardProperty& property : properties) {
        if (property.key->name == key) return &property.value;
    }
    return nullptr;
}

void StoryboardView::setProperty(std::string_view keyName, StoryboardValue value) {
    auto key = type->key(keyName);
    auto order = [this](const StoryboardViewKey& other) {
        return std::find_if(type->keys.begin(), type->keys.end(),
                            [&](const auto& candidate) { return candidate.get() == &other; }) -
               type->keys.begin();
    };
    std::erase_if(properties, [&](const StoryboardProperty& property) { return property.key == key; });
    auto after = std::find_if(properties.begin(), properties.end(), [&](const StoryboardProperty& property) {
        return order(*property.key) > order(*key);
    });
    properties.insert(after, {key, std::move(value)});
}

const StoryboardSegue* StoryboardScene::segueNamed(const std::string& identifier) const {
    for (const StoryboardSegue& segue : segues) {
        if (segue.identifier == identifier) return &segue;
    }
    return nullptr;
}

const StoryboardScene* StoryboardDocument::sceneNamed(const std::string& identifier) const {
    auto found = scenes.find(identifier);
    return found == scenes.end() ? nullptr : &found->second;
}
