#include "platform/host/UIApplicationMain.h"

#include "platform/host/HostInputRouter.h"
#include "platform/host/HostServices.h"
#include "platform/host/SdlWindowHost.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/app/UIApplicationLauncher.h"

#include <cstdio>

int UIApplicationMain(int /*argc*/, char* /*argv*/[], const char* principalClassName,
                      const char* delegateClassName) {
    if (principalClassName != nullptr) {
        std::fprintf(stderr, "UIApplicationMain: only the standard application class is supported\n");
        return 1;
    }
    auto created = SdlWindowHost::create();
    if (!created.host) {
        std::fprintf(stderr, "Cannot open the window: %s\n", created.error.c_str());
        return 1;
    }
    // The one application of this process; its folders come from the environment, read now.
    auto application = std::make_shared<UIApplication>();
    UIApplication::setSharedApplication(application);
    created.host->screen().show(application);
    HostServices::install(*application);
    if (auto error = UIApplicationLauncher::launch(application, delegateClassName ? delegateClassName : "")) {
        std::fprintf(stderr, "Cannot launch: %s\n", error->c_str());
        return 1;
    }
    HostInputRouter router(application);
    created.host->setInputHandler([&router](const HostInputEvent& event) { router.deliver(event); });
    return created.host->run();
}
