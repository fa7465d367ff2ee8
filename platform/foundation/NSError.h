#pragma once

#include <string>

// What went wrong, in words a console line or an alert can show.
struct NSError {
    std::string localizedDescription;
};
