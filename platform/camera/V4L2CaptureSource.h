#pragma once

#include "platform/camera/CaptureSource.h"
#include "platform/camera/V4L2Stream.h"

#include <string>
#include <vector>

// The machine's camera: the first V4L2 capture device that opens, in RGB through libv4l2.
class V4L2CaptureSource : public CaptureSource {
public:
    // Tries these device paths in order; none given means every /dev/videoN by number.
    explicit V4L2CaptureSource(std::vector<std::string> devicePaths = {}, V4L2Stream::Options options = {});

    // The videoN entries of a folder, by number.
    static std::vector<std::string> devicesIn(const std::string& folder);
    // The frame as an upright image at scale 1.
    static std::shared_ptr<UIImage> imageFromFrame(const RgbFrame& frame);

    bool available() override;
    Result<void> start() override;
    CaptureResult nextFrame() override;
    CaptureResult captureStill() override { return nextFrame(); }
    void stop() override { stream_.close(); }

private:
    std::vector<std::string> devicePaths_;
    V4L2Stream stream_;
};
