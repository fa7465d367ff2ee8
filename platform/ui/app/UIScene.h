#pragma once

#include "platform/foundation/NSObject.h"
#include "platform/ui/app/UISceneDelegate.h"
#include "platform/ui/app/UISceneSession.h"

#include <memory>
#include <vector>

class UIApplication;

enum class UISceneActivationState { Unattached, ForegroundActive, ForegroundInactive, Background };

// One connected scene. It keeps its delegate alive, as the platform does.
class UIScene : public NSObject {
public:
    explicit UIScene(std::shared_ptr<UISceneSession> session) : session_(std::move(session)) {}

    std::shared_ptr<UISceneSession> session() const { return session_; }

    std::shared_ptr<UISceneDelegate> delegate() const { return delegate_; }
    void setDelegate(std::shared_ptr<UISceneDelegate> delegate) { delegate_ = std::move(delegate); }

    UISceneActivationState activationState() const { return state_; }
    void setActivationState(UISceneActivationState state) { state_ = state; }

    // The application the scene is connected to (held weakly: the application keeps its scenes).
    std::shared_ptr<UIApplication> application() const { return application_.lock(); }
    void setApplication(const std::shared_ptr<UIApplication>& application) { application_ = application; }

private:
    std::shared_ptr<UISceneSession> session_;
    std::weak_ptr<UIApplication> application_;
    std::shared_ptr<UISceneDelegate> delegate_;
    UISceneActivationState state_ = UISceneActivationState::Unattached;
};
