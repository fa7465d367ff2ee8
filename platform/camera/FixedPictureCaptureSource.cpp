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

std::optional<CaptureError> FixedPictureCaptureSource::start() {
    std::lock_guard lock(mutex_);
    if (!picture_ || disconnected_) return CaptureError::NoCamera;
    running_ = true;
    return std::nullopt;
}

CaptureResult FixedPictureCaptureSource::nextFrame() {
    std::lock_guard lock(mutex_);
    if (disconnected_) return {nullptr, CaptureError::Disconnected};
    if (!running_) return {nullptr, CaptureError::NoCamera};
    return {picture_, std::nullopt};
}

void FixedPictureCaptureSource::stop() {
    std::lock_guard lock(mutex_);
    running_ = false;
}
