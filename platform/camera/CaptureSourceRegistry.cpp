#include "platform/camera/CaptureSourceRegistry.h"

#include "platform/camera/V4L2CaptureSource.h"

#include <mutex>

namespace {

std::mutex gMutex;
std::shared_ptr<CaptureSource> gOverride;

} // namespace

std::shared_ptr<CaptureSource> CaptureSourceRegistry::current() {
    {
        std::lock_guard lock(gMutex);
        if (gOverride) return gOverride;
    }
    return std::make_shared<V4L2CaptureSource>();
}

void CaptureSourceRegistry::setOverride(std::shared_ptr<CaptureSource> source) {
    std::lock_guard lock(gMutex);
    gOverride = std::move(source);
}
