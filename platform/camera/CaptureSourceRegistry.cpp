#include "platform/camera/CaptureSourceRegistry.h"

#include "platform/camera/V4L2CaptureSource.h"
#include "platform/ui/app/UIApplication.h"

std::shared_ptr<CaptureSource>
CaptureSourceRegistry::sourceFor(const std::shared_ptr<UIApplication>& application) {
    if (!application) return std::make_shared<V4L2CaptureSource>();
    return application->service<CaptureSourceRegistry>()->current();
}

std::shared_ptr<CaptureSource> CaptureSourceRegistry::current() {
    {
        std::lock_guard lock(mutex_);
        if (override_) return override_;
    }
    return std::make_shared<V4L2CaptureSource>();
}

void CaptureSourceRegistry::setOverride(std::shared_ptr<CaptureSource> source) {
    std::lock_guard lock(mutex_);
    override_ = std::move(source);
}
