#include "common/PermissionAlert.h"

#include "platform/foundation/NSURL.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIAlertController.h"

void PermissionAlert::present(UIViewController& presenter, const std::string& title,
                              const std::string& message) {
    auto alert = UIAlertController::alertControllerWithTitle(title, message, UIAlertControllerStyle::Alert);
    alert->addAction(UIAlertAction::actionWithTitle("Cancel", UIAlertActionStyle::Default));
    alert->addAction(
        UIAlertAction::actionWithTitle("Setting", UIAlertActionStyle::Default,
                                       [](const std::shared_ptr<UIAlertAction>&) { openAppSettings(); }));
    presenter.presentViewController(alert, true);
}

void PermissionAlert::openAppSettings() {
    if (auto url = NSURL::URLWithString(UIApplicationOpenSettingsURLString))
        UIApplication::sharedApplication()->openURL(*url);
}
