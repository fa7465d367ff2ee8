#pragma once

#include <string>

// What went wrong, in words a console line or an alert can show.
struct NSError {
    std::string localizedDescription;
    // An errno value for the kind of failure: the system's own where a system call failed, one
    // that fits where the caller tells kinds apart (CaptureError), else 0.
    int code = 0;
};
