// toonbooth-model-check <model file>
//
// Runs a model once as the application would (see runModelTrial) so that the application can
// learn, from how this process ends, whether loading the model would take it down. Exits 0 once
// the trial is over, whatever the library answered; kHelperCannotRead (2) when the file cannot
// be read. Prints
// nothing of its own.
#include "cartoon/ModelTrial.h"
#include "platform/foundation/RegularFile.h"

#include <unistd.h>

int main(int argc, char** argv) {
    if (argc != 2) return kHelperCannotRead;
    const auto model = readRegularFile(argv[1], kMaxModelBytes);
    if (!model) return kHelperCannotRead;
    runModelTrial(*model);
    // No exit handlers: what a sanitizer's leak check would say of the library is no verdict.
    _exit(0);
}
