#include "app/ApplicationClasses.h"
#include "platform/host/UIApplicationMain.h"

int main(int argc, char* argv[]) {
    registerApplicationClasses();
    return UIApplicationMain(argc, argv, nullptr, "AppDelegate");
}
