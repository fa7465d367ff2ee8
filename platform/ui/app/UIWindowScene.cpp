#include "platform/ui/app/UIWindowScene.h"

std::vector<std::shared_ptr<UIWindow>> UIWindowScene::windows() const {
    std::vector<std::shared_ptr<UIWindow>> alive;
    for (const auto& window : windows_)
        if (auto strong = window.lock()) alive.push_back(std::move(strong));
    return alive;
}

void UIWindowScene::addWindow(const std::shared_ptr<UIWindow>& window) {
    windows_.push_back(window);
}
