#include "platform/ui/app/UIApplication.h"

#include "platform/dispatch/DispatchQueue.h"

std::shared_ptr<UIApplication> UIApplication::sharedApplication() {
    static const auto application = std::make_shared<UIApplication>();
    return application;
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

void UIApplication::resetForTesting() {
    delegate_.reset();
    scenes_.clear();
    keyWindow_.reset();
}
