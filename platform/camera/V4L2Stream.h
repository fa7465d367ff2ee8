#pragma once

#include "platform/camera/CaptureError.h"
#include "platform/foundation/Result.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// One frame as libv4l2 converted it: tightly packed 8-bit R G B.
struct RgbFrame {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;
};

// A V4L2 capture device streaming RGB24 through libv4l2's format conversion, with mmap
// buffers. Every wait is bounded, and a device that vanishes turns into an error.
class V4L2Stream {
public:
    struct Options {
        int width = 1280;
        int height = 720;
        std::chrono::milliseconds frameTimeout{3000};
    };

    V4L2Stream() = default;
    explicit V4L2Stream(Options options) : options_(options) {}
    ~V4L2Stream();
    V4L2Stream(const V4L2Stream&) = delete;
    V4L2Stream& operator=(const V4L2Stream&) = delete;

    // Whether the path names a device that can capture video, without streaming from it.
    static bool isCaptureDevice(const std::string& path);

    // Errors carry a CaptureError as their code.
    Result<void> open(const std::string& path);
    Result<RgbFrame> readFrame();
    void close();
    bool isOpen() const { return fd_ >= 0; }

private:
    struct Buffer {
        void* start = nullptr;
        size_t length = 0;
    };

    bool negotiateFormat();
    bool mapBuffers();
    bool startStreaming();
    Result<void> waitReadable(std::chrono::milliseconds limit);
    // False for a frame too short to hold a whole picture.
    bool copyFrame(const Buffer& buffer, size_t bytesUsed, RgbFrame& frame) const;
    // Closes the device: after an error only a new open can help.
    NSError failure(CaptureError kind);

    Options options_;
    int fd_ = -1;
    bool streaming_ = false;
    std::vector<Buffer> buffers_;
    int width_ = 0;
    int height_ = 0;
    size_t bytesPerLine_ = 0;
};
