#include "platform/host/UIApplicationMain.h"

#include "platform/host/HostInputRouter.h"
#include "platform/host/HostServices.h"
#include "platform/host/SdlWindowHost.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/app/UIApplicationLauncher.h"
#include "platform/ui/app/UIApplicationManifest.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// One line on stderr, led by the program's name as command-line tools do.
int failure(const char* program, const std::string& what) {
    const std::string name =
        program && *program ? std::filesystem::path(program).filename().string() : "toonbooth";
    std::fprintf(stderr, "%s: %s\n", name.c_str(), what.c_str());
    return 1;
}

// The manifest's icon, when it names one the bundle holds.
void showApplicationIcon(SdlWindowHost& host) {
    auto manifest = UIApplicationManifest::loadFromMainBundle();
    if (!manifest || !manifest->icon()) return;
    if (auto icon = UIImage::imageNamed(*manifest->icon())) host.setIcon(*icon);
}

} // namespace

int UIApplicationMain(int argc, char* argv[], const char* principalClassName, const char* delegateClassName) {
    const char* program = argc > 0 ? argv[0] : nullptr;
    if (principalClassName != nullptr)
        return failure(program, "UIApplicationMain: only the standard application class is supported");
    auto created = SdlWindowHost::create();
    if (!created) return failure(program, "cannot open the window: " + created.error().localizedDescription);
    SdlWindowHost& host = **created;
    showApplicationIcon(host);
    // The one application of this process; its folders come from the environment, read now.
    auto application = std::make_shared<UIApplication>();
    UIApplication::setSharedApplication(application);
    host.screen().show(application);
    HostServices::install(*application);
    if (auto launched =
            UIApplicationLauncher::launch(application, delegateClassName ? delegateClassName : "");
        !launched)
        return failure(program, "cannot launch: " + launched.error().localizedDescription);
    HostInputRouter router(application);
    host.setInputHandler([&router](const HostInputEvent& event) { router.deliver(event); });
    return host.run();
}
