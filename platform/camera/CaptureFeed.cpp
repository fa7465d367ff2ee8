#include "platform/camera/CaptureFeed.h"

#include "platform/dispatch/DispatchQueue.h"

std::shared_ptr<CaptureFeed> CaptureFeed::make(std::shared_ptr<CaptureSource> source) {
    return std::shared_ptr<CaptureFeed>(new CaptureFeed(std::move(source)));
}

CaptureFeed::CaptureFeed(std::shared_ptr<CaptureSource> source)
    : source_(std::move(source)), queue_(DispatchQueue::makeSerial("toonbooth.camera")) {}

void CaptureFeed::start(FrameHandler onFrame, ErrorHandler onError) {
    if (running_) return;
    onFrame_ = std::move(onFrame);
    onError_ = std::move(onError);
    running_ = true;
    queue_->async([self = shared_from_this()] { self->openSource(); });
}

void CaptureFeed::openSource() {
    if (!running_) return;
    if (auto started = source_->start(); !started) return reportError(started.error());
    pump();
}

// One frame per turn of the serial queue, so a still request queued meanwhile runs between frames.
void CaptureFeed::pump() {
    if (!running_) return;
    CaptureResult result = source_->nextFrame();
    if (!result && cameraIsGone(result.error())) return reportError(result.error());
    const std::shared_ptr<UIImage> image = result ? *result : nullptr;
    if (image) {
        std::lock_guard lock(frameMutex_);
        latestFrame_ = image;
        if (!frameDeliveryPending_) {
            frameDeliveryPending_ = true;
            DispatchQueue::main()->async([self = shared_from_this()] { self->deliverLatestFrame(); });
        }
    }
    // A still picture needs one frame; a slow camera (timeout) is simply asked again.
    if (source_->isLive() || !image) queue_->async([self = shared_from_this()] { self->pump(); });
}

// Frames that arrive faster than the main queue draws are dropped, never queued up.
void CaptureFeed::deliverLatestFrame() {
    std::shared_ptr<UIImage> frame;
    {
        std::lock_guard lock(frameMutex_);
        frame = std::move(latestFrame_);
        frameDeliveryPending_ = false;
    }
    if (running_ && frame && onFrame_) onFrame_(frame);
}

void CaptureFeed::reportError(NSError error) {
    source_->stop();
    DispatchQueue::main()->async([self = shared_from_this(), error] {
        if (!self->running_) return;
        self->running_ = false;
        if (self->onError_) self->onError_(error);
    });
}

void CaptureFeed::captureStill(StillHandler onStill) {
    if (!running_) return;
    queue_->async([self = shared_from_this(), onStill = std::move(onStill)] {
        if (!self->running_) return;
        CaptureResult result = self->source_->captureStill();
        DispatchQueue::main()->async([self, result, onStill] {
            if (self->running_) onStill(result);
        });
    });
}

void CaptureFeed::stop() {
    if (!running_.exchange(false)) return;
    queue_->async([source = source_] { source->stop(); });
}
