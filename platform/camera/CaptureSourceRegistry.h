#pragma once

#include "platform/camera/CaptureSource.h"

#include <memory>

// Which camera the picker opens. Normally the machine's V4L2 devices; tests and scripted runs
// put a source of their own in their place.
class CaptureSourceRegistry {
public:
    // The override when one is set, else a fresh source over the V4L2 devices.
    static std::shared_ptr<CaptureSource> current();
    // nullptr goes back to the V4L2 devices.
    static void setOverride(std::shared_ptr<CaptureSource> source);
};
