// Saves works as fast as it can, every one within the same second: one of two running copies of
// the application in the test of saves from several processes.
//
//   test_work_saver <count> <seconds since 1970> <Documents folder>
//
// The works go to the MyWork folder of that Documents folder. Exits 0 when every save reported
// itself written.
#include "platform/dispatch/ManualClock.h"
#include "platform/foundation/AppContainer.h"
#include "platform/graphics/CGContext.h"
#include "works/WorkFile.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 4) return 2;
    const int count = std::atoi(argv[1]);
    const auto container = std::make_shared<AppContainer>(AppContainer::Folders{.documents = argv[3]});
    AppContainer::makeCurrent(container);
    DispatchClock::install(std::make_shared<ManualClock>(std::chrono::seconds(std::atoll(argv[2]))));
    auto context =
        CGBitmapContextCreate(nullptr, 8, 8, 8, 0, CGColorSpaceCreateDeviceRGB(), kCGImageAlphaNoneSkipFirst);
    const auto picture = UIImage::imageWithCGImage(CGBitmapContextCreateImage(context));
    for (int i = 0; i < count; ++i) {
        const auto result = writeWorkFile(picture);
        if (result.outcome != WorkFileResult::Outcome::Written) {
            std::fprintf(stderr, "save %d: %s\n", i, result.error.localizedDescription.c_str());
            return 1;
        }
    }
    return 0;
}
