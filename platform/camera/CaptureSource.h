#pragma once

#include <memory>
#include <optional>

class UIImage;

// Why a capture source could not deliver a picture.
enum class CaptureError {
    NoCamera,     // nothing to open, or not a usable capture device
    Disconnected, // the device went away while it was running
    Timeout,      // the device is there but sent no frame in time
};

// One attempt to get a picture: an image, or the reason there is none. An image without
// bitmap data is a capture that yielded no picture.
struct CaptureResult {
    std::shared_ptr<UIImage> image;
    std::optional<CaptureError> error;
};

// A camera as the picker sees it. Calls other than available() may block for up to the
// source's frame timeout, so callers keep them off the main queue and never call them from
// two threads at once.
class CaptureSource {
public:
    virtual ~CaptureSource() = default;

    // Whether a camera is there at all; cheap enough for the main queue.
    virtual bool available() = 0;
    virtual std::optional<CaptureError> start() = 0;
    // The next frame of the live view.
    virtual CaptureResult nextFrame() = 0;
    // The picture the shutter takes.
    virtual CaptureResult captureStill() = 0;
    virtual void stop() = 0;
    // False when every frame is the same picture, so the live view needs only one.
    virtual bool isLive() const { return true; }
};
