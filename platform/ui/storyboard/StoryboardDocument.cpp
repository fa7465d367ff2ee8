#include "platform/ui/storyboard/StoryboardDocument.h"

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
