#pragma once

#include "platform/photos/NSSortDescriptor.h"

#include <vector>

// How a fetch orders its assets. The photo library sorts by "creationDate"; other keys are
// ignored. Without a descriptor, assets come oldest first.
class PHFetchOptions {
public:
    std::vector<NSSortDescriptor> sortDescriptors;
};
