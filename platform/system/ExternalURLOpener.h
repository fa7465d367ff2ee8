#pragma once

#include "platform/foundation/Result.h"

#include <optional>
#include <string>
#include <vector>

// Hands web and mail links to the desktop's opener (xdg-open). The child is spawned directly with
// an argument vector: no shell ever sees the link, so nothing in it can be interpreted as a command.
class ExternalURLOpener {
public:
    // The argument vector for a link, or nullopt when the link is not one we hand out
    // (only http, https and mailto; no control characters).
    static std::optional<std::vector<std::string>> argumentsFor(const std::string& url);

    // Starts the opener without waiting for it; an error when the link is refused or the spawn fails.
    static Result<void> open(const std::string& url);
};
