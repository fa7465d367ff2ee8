#pragma once

#include "platform/camera/CaptureError.h"
#include "platform/foundation/Result.h"

#include <memory>

class UIImage;

// One attempt to get a picture: an image, or an error whose code is a CaptureError. An image
// without bitmap data is a capture that yielded no picture.
using CaptureResult = Result<std::shared_ptr<UIImage>>;

// A camera as the picker sees it. Calls other than available() may block for up to the
// source's frame timeout, so callers keep them off the main queue and never call them from
// two threads at once.
class CaptureSource {
public:
    virtual ~CaptureSource() = default;

    // Whether a camera is there at all; cheap enough for the main queue.
    virtual bool available() = 0;
    virtual Result<void> start() = 0;
    // The next frame of the live view.
    virtual CaptureResult nextFrame() = 0;
    // The picture the shutter takes.
    virtual CaptureResult captureStill() = 0;
    virtual void stop() = 0;
    // False when every frame is the same picture, so the live view needs only one.
    virtual bool isLive() const { return true; }
};
