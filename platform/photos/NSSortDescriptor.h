#pragma once

#include <string>

// One key to sort a fetch by, and its direction.
struct NSSortDescriptor {
    std::string key;
    bool ascending = true;

    static NSSortDescriptor sortDescriptorWithKey(std::string key, bool ascending) {
        return {std::move(key), ascending};
    }
};
