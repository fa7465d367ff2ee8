#pragma once

#include "platform/foundation/NSObject.h"

#include <memory>
#include <string>

// The role of a scene that shows the application's own windows.
inline constexpr const char* UIWindowSceneSessionRoleApplication = "UIWindowSceneSessionRoleApplication";

// A named scene set-up. The application delegate names one; the platform fills in the delegate
// class and storyboard from the application manifest.
class UISceneConfiguration : public NSObject {
public:
    UISceneConfiguration(std::string name, std::string sessionRole)
        : name_(std::move(name)), role_(std::move(sessionRole)) {}

    static std::shared_ptr<UISceneConfiguration> make(std::string name, std::string sessionRole) {
        return std::make_shared<UISceneConfiguration>(std::move(name), std::move(sessionRole));
    }

    const std::string& name() const { return name_; }
    const std::string& role() const { return role_; }

    const std::string& delegateClassName() const { return delegateClassName_; }
    void setDelegateClassName(std::string name) { delegateClassName_ = std::move(name); }
    const std::string& storyboardName() const { return storyboardName_; }
    void setStoryboardName(std::string name) { storyboardName_ = std::move(name); }

private:
    std::string name_;
    std::string role_;
    std::string delegateClassName_;
    std::string storyboardName_;
};
