#include "platform/ui/controllers/UIActivityViewControllerServices.h"

#include "platform/dispatch/DispatchQueue.h"
#include "platform/foundation/AppContainer.h"

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

UIActivityViewControllerServices& UIActivityViewControllerServices::shared() {
    static UIActivityViewControllerServices services = defaults();
    return services;
}

UIActivityViewControllerServices UIActivityViewControllerServices::defaults() {
    UIActivityViewControllerServices services;
    services.openFile = openWithDesktop;
    services.saveFolder = [] { return AppContainer::current()->pictures(); };
    return services;
}

bool UIActivityViewControllerServices::openWithDesktop(const std::string& path) {
    std::string program = "xdg-open";
    std::vector<char*> argv{program.data(), const_cast<char*>(path.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    // The opener hands the file over and exits; reap it so that no zombie stays behind.
    DispatchQueue::global(DispatchQoS::Background)->async([pid] { waitpid(pid, nullptr, 0); });
    return true;
}
