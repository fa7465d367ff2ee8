#pragma once

#include "platform/ui/app/UIScene.h"

#include <memory>
#include <vector>

class UIWindow;

// A scene that shows windows on the screen.
class UIWindowScene : public UIScene {
public:
    using UIScene::UIScene;

    std::vector<std::shared_ptr<UIWindow>> windows() const;
    void addWindow(const std::shared_ptr<UIWindow>& window);

private:
    std::vector<std::weak_ptr<UIWindow>> windows_;
};
