#include "platform/ui/app/UIApplication.h"

#include "platform/dispatch/DispatchQueue.h"
#include "platform/ui/app/UIScene.h"

namespace {

struct SharedApplication {
    std::mutex mutex;
    std::weak_ptr<UIApplication> application;
};

// Never destroyed: background work may still ask for the application while the process exits.
SharedApplication& shared() {
    static auto* instance = new SharedApplication;
    return *instance;
}

} // namespace

UIApplication::UIApplication(std::shared_ptr<AppContainer> container) : container_(std::move(container)) {}

std::shared_ptr<UIApplication> UIApplication::sharedApplication() {
    std::lock_guard lock(shared().mutex);
    return shared().application.lock();
}

void UIApplication::setSharedApplication(const std::shared_ptr<UIApplication>& application) {
    {
        std::lock_guard lock(shared().mutex);
        shared().application = application;
    }
    AppContainer::makeCurrent(application ? application->container_ : nullptr);
}

void UIApplication::addConnectedScene(std::shared_ptr<UIScene> scene) {
    scene->setApplication(sharedFrom(this));
    scenes_.push_back(std::move(scene));
}

void UIApplication::requestRedraw() const {
    if (redrawHandler_) redrawHandler_();
}

void UIApplication::openURL(const NSURL& url, const UIApplicationOpenURLOptions& /*options*/,
                            std::function<void(bool success)> completion) {
    bool taken = false;
    if (url.absoluteString() == UIApplicationOpenSettingsURLString) {
        if (settingsHandler_) {
            settingsHandler_();
            taken = true;
        }
    } else if (externalURLHandler_) {
        taken = externalURLHandler_(url.absoluteString());
    }
    if (completion)
        DispatchQueue::main()->async([completion = std::move(completion), taken] { completion(taken); });
}
