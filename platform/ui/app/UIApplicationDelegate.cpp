#include "platform/ui/app/UIApplicationDelegate.h"

#include "platform/ui/app/UISceneSession.h"

std::shared_ptr<UISceneConfiguration>
UIApplicationDelegate::configurationForConnectingSceneSession(const std::shared_ptr<UIApplication>&,
                                                              const std::shared_ptr<UISceneSession>& session,
                                                              const UISceneConnectionOptions&) {
    return UISceneConfiguration::make("Default Configuration", session->role());
}
