#include "platform/camera/FixedPictureCaptureSource.h"

FixedPictureCaptureSource::FixedPictureCaptureSource(std::shared_ptr<UIImage> picture)
    : picture_(std::move(picture)) {}

void FixedPictureCaptureSource::setPicture(std::shared_ptr<UIImage> picture) {
    std::lock_guard lock(mutex_);
    picture_ = std::move(picture);
}

void FixedPictureCaptureSource::disconnect() {
    std::lock_guard lock(mutex_);
    disconnected_ = true;
    running_ = false;
}

bool FixedPictureCaptureSource::running() const {
    std::lock_guard lock(mutex_);
    return running_;
}

bool FixedPictureCaptureSource::available() {
    std::lock_guard lock(mutex_);
    return picture_ && !disconnected_;
}

Result<void> FixedPictureCaptureSource::start() {
    std::lock_guard lock(mutex_);
    if (!picture_ || disconnected_) return captureError(CaptureError::NoCamera);
    running_ = true;
    return {};
}

CaptureResult FixedPictureCaptureSource::nextFrame() {
    std::lock_guard lock(mutex_);
    if (disconnected_) return captureError(CaptureError::Disconnected);
    if (!running_) return captureError(CaptureError::NoCamera);
    return picture_;
}

void FixedPictureCaptureSource::stop() {
    std::lock_guard lock(mutex_);
    running_ = false;
}
