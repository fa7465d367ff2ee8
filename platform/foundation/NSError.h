#pragma once

#include <string>

// What went wrong, in words a console line or an alert can show.
struct NSError {
    std::string localizedDescription;
    // The system's errno where the failure came from a system call, else 0.
    int code = 0;
};
