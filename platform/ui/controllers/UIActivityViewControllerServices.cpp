#include "platform/ui/controllers/UIActivityViewControllerServices.h"

#include "platform/foundation/AppContainer.h"
#include "platform/foundation/ChildProcess.h"

UIActivityViewControllerServices& UIActivityViewControllerServices::shared() {
    static UIActivityViewControllerServices services = defaults();
    return services;
}

UIActivityViewControllerServices UIActivityViewControllerServices::defaults() {
    UIActivityViewControllerServices services;
    services.openFile = [](const std::string& path) { return openWithDesktop(path).ok(); };
    services.saveFolder = [] { return AppContainer::current()->pictures(); };
    return services;
}

Result<void> UIActivityViewControllerServices::openWithDesktop(const std::string& path) {
    return ChildProcess::spawnDetached({"xdg-open", path});
}
