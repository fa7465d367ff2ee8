#pragma once

#include "platform/camera/CaptureSource.h"

#include <mutex>

// A camera that always sees the same picture, for tests and scripted runs. Thread-safe: a test
// may change it while the picker's queue reads from it.
class FixedPictureCaptureSource : public CaptureSource {
public:
    // nullptr: no camera. An image without bitmap data: captures that yield no picture.
    explicit FixedPictureCaptureSource(std::shared_ptr<UIImage> picture = nullptr);

    void setPicture(std::shared_ptr<UIImage> picture);
    // From now on the camera is gone, as when it is unplugged while running.
    void disconnect();
    bool running() const;

    bool available() override;
    Result<void> start() override;
    CaptureResult nextFrame() override;
    CaptureResult captureStill() override { return nextFrame(); }
    void stop() override;
    bool isLive() const override { return false; }

private:
    mutable std::mutex mutex_;
    std::shared_ptr<UIImage> picture_;
    bool disconnected_ = false;
    bool running_ = false;
};
