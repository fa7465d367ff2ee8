#include "platform/host/HostServices.h"

#include "platform/system/ExternalURLOpener.h"
#include "platform/system/SettingsSheetView.h"
#include "platform/ui/app/UIApplication.h"

void HostServices::install() {
    auto application = UIApplication::sharedApplication();
    application->setExternalURLHandler([](const std::string& url) { return ExternalURLOpener::open(url); });
    application->setSettingsHandler([] { SettingsSheetView::showOnKeyWindow(); });
}
