#include "app/SettingScreen.h"

#include "app/Globals.h"
#include "common/ShareSheet.h"
#include "platform/foundation/NSURL.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/app/UIApplicationManifest.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/storyboard/StoryboardRegistration.h"

#include <optional>
#include <string>

namespace {

const char* const kInvitationText = "Download this awesome photo blend app and give new life to your images.";
const char* const kReviewQuery = "?mt=8&action=write-review";

// The manifest's link of that name; none when it is missing or not a URL.
std::optional<NSURL> linkNamed(const std::string& name, const std::string& suffix = "") {
    const auto manifest = UIApplicationManifest::loadFromMainBundle();
    const auto address = manifest ? manifest->link(name) : std::nullopt;
    return address ? NSURL::URLWithString(*address + suffix) : std::nullopt;
}

void openLink(const std::optional<NSURL>& url) {
    if (url) UIApplication::sharedApplication()->openURL(*url);
}

} // namespace

void SettingScreen::registerWithStoryboard() {
    static const ScreenRegistration<SettingScreen> registration{
        "SettingScreen",
        {},
        {{"btnBack:", &SettingScreen::btnBack},
         {"btnShare:", &SettingScreen::btnShare},
         {"btnRate:", &SettingScreen::btnRate},
         {"btnMoreApps:", &SettingScreen::btnMoreApps}}};
}

void SettingScreen::viewDidLoad() {
    UIViewController::viewDidLoad();
}

void SettingScreen::btnBack(Id) {
    if (auto navigation = navigationController()) navigation->popViewControllerAnimated(true);
}

void SettingScreen::btnShare(Id) {
    shareApp();
}

void SettingScreen::btnRate(Id) {
    rateApp();
}

void SettingScreen::btnMoreApps(Id) {
    openMoreApps();
}

void SettingScreen::shareApp() {
    const auto storePage = linkNamed("appStore");
    if (!storePage) return;
    presentShareSheet(*this, {std::string(kInvitationText), *storePage});
}

void SettingScreen::rateApp() {
    userDefaults().setObject("true", "showRate");
    userDefaults().synchronize();
    openLink(linkNamed("appStore", kReviewQuery));
}

void SettingScreen::openMoreApps() {
    openLink(linkNamed("developerPage"));
}
