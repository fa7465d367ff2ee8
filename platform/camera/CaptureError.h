#pragma once

#include "platform/foundation/NSError.h"

#include <cerrno>

// Why a capture source could not deliver a picture; the code of the NSError it reports.
enum class CaptureError {
    NoCamera = ENODEV,   // nothing to open, or not a usable capture device
    Disconnected = EIO,  // the device went away while it was running
    Timeout = ETIMEDOUT, // the device is there but sent no frame in time: asking again may help
};

NSError captureError(CaptureError kind);
// The kind of an error that a capture source reported.
inline CaptureError captureErrorKind(const NSError& error) {
    return static_cast<CaptureError>(error.code);
}
// Whether the camera is missing or gone, so that asking it again is no use.
inline bool cameraIsGone(const NSError& error) {
    return captureErrorKind(error) != CaptureError::Timeout;
}
