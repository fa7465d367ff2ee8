#pragma once

#include "platform/camera/CaptureSource.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

class DispatchQueue;

// Drives a capture source on a serial queue of its own, so the main queue never waits on the
// device: frames for a live view and stills for the shutter come back on the main queue.
// Call start, captureStill and stop on the main queue; after stop no handler runs again.
class CaptureFeed : public std::enable_shared_from_this<CaptureFeed> {
public:
    using FrameHandler = std::function<void(std::shared_ptr<UIImage>)>;
    using ErrorHandler = std::function<void(NSError)>;
    using StillHandler = std::function<void(CaptureResult)>;

    static std::shared_ptr<CaptureFeed> make(std::shared_ptr<CaptureSource> source);

    // onError hears of a camera that is missing or went away; the feed stops by itself then.
    void start(FrameHandler onFrame, ErrorHandler onError);
    void captureStill(StillHandler onStill);
    void stop();
    bool isRunning() const { return running_; }

private:
    explicit CaptureFeed(std::shared_ptr<CaptureSource> source);

    void openSource();
    void pump();
    void deliverLatestFrame();
    void reportError(NSError error);

    std::shared_ptr<CaptureSource> source_;
    std::shared_ptr<DispatchQueue> queue_;
    std::atomic<bool> running_{false};
    FrameHandler onFrame_;
    ErrorHandler onError_;
    std::mutex frameMutex_;
    std::shared_ptr<UIImage> latestFrame_;
    bool frameDeliveryPending_ = false;
};
