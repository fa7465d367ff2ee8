#pragma once

#include "platform/foundation/NSObject.h"
#include "platform/ui/app/UISceneConfiguration.h"

#include <memory>
#include <string>

class UIScene;

// The lasting record of one scene: its role, its configuration and the scene while connected.
class UISceneSession : public NSObject {
public:
    explicit UISceneSession(std::string role) : role_(std::move(role)) {}

    const std::string& role() const { return role_; }

    std::shared_ptr<UISceneConfiguration> configuration() const { return configuration_; }
    void setConfiguration(std::shared_ptr<UISceneConfiguration> configuration) {
        configuration_ = std::move(configuration);
    }

    std::shared_ptr<UIScene> scene() const { return scene_.lock(); }
    void setScene(const std::shared_ptr<UIScene>& scene) { scene_ = scene; }

private:
    std::string role_;
    std::shared_ptr<UISceneConfiguration> configuration_;
    std::weak_ptr<UIScene> scene_;
};
