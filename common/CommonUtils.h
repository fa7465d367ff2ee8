#pragma once

#include "platform/foundation/NSObject.h"

#include <string>

// Helpers that need no instance.
class CommonUtils : public NSObject {
public:
    // Makes the folder Documents/<folderName> when nothing is there (no intermediate folders).
    // A failure is printed and goes no further.
    static void createFolder(const std::string& folderName);
};
