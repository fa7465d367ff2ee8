#include "app/AppDelegate.h"

#include "app/Globals.h"
#include "common/CommonUtils.h"
#include "platform/ads/AdvertisingService.h"
#include "platform/hud/ProgressHUD.h"
#include "platform/ui/app/UISceneSession.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationBarAppearance.h"
#include "platform/ui/views/UIFont.h"
#include "platform/ui/views/UIScreen.h"
#include "works/WorkFile.h"

namespace {

const char* const kFirstTimeKey = "isFirstTime";
constexpr double kMinimumHUDSeconds = 3.0;

} // namespace

bool AppDelegate::didFinishLaunchingWithOptions(const std::shared_ptr<UIApplication>&,
                                                const UIApplicationLaunchOptions&) {
    applyNavigationBarAppearance();
    createFoldersOnFirstRun();
    setWindow(UIWindow::make(UIScreen::mainScreen()->bounds()));
    applyProgressHUDDefaults();
    AdvertisingService::sharedInstance()->start();
    return true;
}

std::shared_ptr<UISceneConfiguration>
AppDelegate::configurationForConnectingSceneSession(const std::shared_ptr<UIApplication>&,
                                                    const std::shared_ptr<UISceneSession>& session,
                                                    const UISceneConnectionOptions&) {
    return UISceneConfiguration::make("Default Configuration", session->role());
}

void AppDelegate::didDiscardSceneSessions(const std::shared_ptr<UIApplication>&,
                                          const std::vector<std::shared_ptr<UISceneSession>>&) {}

void AppDelegate::applyNavigationBarAppearance() {
    UINavigationBarAppearance appearance;
    appearance.configureWithOpaqueBackground();
    appearance.setShadowColor(UIColor::clearColor());
    appearance.setTitleTextAttributes({themeColor(), UIFont::fontWithName("Product Sans Bold", 18.0)});
    appearance.setBackgroundColor(navigationBarColor());
    UINavigationBar::AppearanceProxy& proxy = UINavigationBar::appearance();
    proxy.setStandardAppearance(appearance);
    proxy.setScrollEdgeAppearance(appearance);
    proxy.setTintColor(themeColor());
}

void AppDelegate::createFoldersOnFirstRun() {
    if (userDefaults().objectForKey(kFirstTimeKey)) return;
    CommonUtils::createFolder(kWorksFolderName);
    CommonUtils::createFolder("Other");
    userDefaults().setObject(kFirstTimeKey, kFirstTimeKey);
    userDefaults().synchronize();
}

void AppDelegate::applyProgressHUDDefaults() {
    ProgressHUD::setDefaultStyle(ProgressHUDStyle::Dark);
    ProgressHUD::setDefaultMaskType(ProgressHUDMaskType::Gradient);
    ProgressHUD::setMinimumDismissTimeInterval(kMinimumHUDSeconds);
}
