#include "platform/host/HostServices.h"

#include "platform/system/ExternalURLOpener.h"
#include "platform/system/SettingsSheetView.h"
#include "platform/ui/app/UIApplication.h"

void HostServices::install(UIApplication& application) {
    application.setExternalURLHandler(
        [](const std::string& url) { return ExternalURLOpener::open(url).ok(); });
    // The application keeps its handlers: a weak link back keeps it from keeping itself.
    application.setSettingsHandler([weak = std::weak_ptr<UIApplication>(sharedFrom(&application))] {
        if (auto strong = weak.lock()) SettingsSheetView::showOnKeyWindow(*strong);
    });
}
