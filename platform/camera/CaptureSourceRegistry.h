#pragma once

#include "platform/camera/CaptureSource.h"

#include <memory>
#include <mutex>

class UIApplication;

// Which camera an application's picker opens (the application's service:
// application->service<CaptureSourceRegistry>()). Normally the machine's V4L2 devices; tests
// and scripted runs give their application a source of their own. Any thread.
class CaptureSourceRegistry {
public:
    // What the application's picker opens; without an application, the machine's cameras.
    static std::shared_ptr<CaptureSource> sourceFor(const std::shared_ptr<UIApplication>& application);

    // The override when one is set, else a fresh source over the V4L2 devices.
    std::shared_ptr<CaptureSource> current();
    // nullptr goes back to the V4L2 devices.
    void setOverride(std::shared_ptr<CaptureSource> source);

private:
    std::mutex mutex_;
    std::shared_ptr<CaptureSource> override_;
};
