#include "platform/camera/V4L2Stream.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <libv4l2.h>
#include <linux/videodev2.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kMaxSide = 8192;
constexpr unsigned kBufferCount = 4;

// libv4l2's ioctl, retried when a signal interrupts it.
int xioctl(int fd, unsigned long request, void* arg) {
    int result;
    do {
        result = v4l2_ioctl(fd, request, arg);
    } while (result < 0 && errno == EINTR);
    return result;
}

bool canCapture(const v4l2_capability& caps) {
    uint32_t flags = (caps.capabilities & V4L2_CAP_DEVICE_CAPS) ? caps.device_caps : caps.capabilities;
    return (flags & V4L2_CAP_VIDEO_CAPTURE) && (flags & V4L2_CAP_STREAMING);
}

} // namespace

V4L2Stream::~V4L2Stream() {
    close();
}

bool V4L2Stream::isCaptureDevice(const std::string& path) {
    // Only character devices: opening a FIFO or a huge file by mistake must not block.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISCHR(info.st_mode)) return false;
    int fd = ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    v4l2_capability caps{};
    bool ok = ::ioctl(fd, VIDIOC_QUERYCAP, &caps) == 0 && canCapture(caps);
    ::close(fd);
    return ok;
}

Result<void> V4L2Stream::open(const std::string& path) {
    close();
    if (!isCaptureDevice(path)) return captureError(CaptureError::NoCamera);
    fd_ = v4l2_open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) return failure(CaptureError::NoCamera);
    if (!negotiateFormat() || !mapBuffers() || !startStreaming()) return failure(CaptureError::NoCamera);
    return {};
}

bool V4L2Stream::negotiateFormat() {
    v4l2_format format{};
    format.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    format.fmt.pix.width = static_cast<uint32_t>(options_.width);
    format.fmt.pix.height = static_cast<uint32_t>(options_.height);
    // libv4l2 converts YUYV, MJPEG and the rest into this for us.
    format.fmt.pix.pixelformat = V4L2_PIX_FMT_RGB24;
    format.fmt.pix.field = V4L2_FIELD_ANY;
    if (xioctl(fd_, VIDIOC_S_FMT, &format) < 0) return false;
    const v4l2_pix_format& pix = format.fmt.pix;
    if (pix.pixelformat != V4L2_PIX_FMT_RGB24) return false;
    if (pix.width == 0 || pix.height == 0 || pix.width > kMaxSide || pix.height > kMaxSide) return false;
    width_ = static_cast<int>(pix.width);
    height_ = static_cast<int>(pix.height);
    bytesPerLine_ = std::max<size_t>(pix.bytesperline, static_cast<size_t>(width_) * 3);
    return true;
}

bool V4L2Stream::mapBuffers() {
    v4l2_requestbuffers request{};
    request.count = kBufferCount;
    request.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    request.memory = V4L2_MEMORY_MMAP;
    if (xioctl(fd_, VIDIOC_REQBUFS, &request) < 0 || request.count < 2) return false;
    for (uint32_t index = 0; index < request.count; ++index) {
        v4l2_buffer buffer{};
        buffer.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        buffer.memory = V4L2_MEMORY_MMAP;
        buffer.index = index;
        if (xioctl(fd_, VIDIOC_QUERYBUF, &buffer) < 0) return false;
        void* start =
            v4l2_mmap(nullptr, buffer.length, PROT_READ | PROT_WRITE, MAP_SHARED, fd_, buffer.m.offset);
        if (start == MAP_FAILED) return false;
        buffers_.push_back({start, buffer.length});
        if (xioctl(fd_, VIDIOC_QBUF, &buffer) < 0) return false;
    }
    return true;
}

bool V4L2Stream::startStreaming() {
    v4l2_buf_type type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    streaming_ = xioctl(fd_, VIDIOC_STREAMON, &type) == 0;
    return streaming_;
}

Result<RgbFrame> V4L2Stream::readFrame() {
    if (fd_ < 0) return captureError(CaptureError::NoCamera);
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + options_.frameTimeout;
    RgbFrame frame;
    for (auto now = steady_clock::now(); now < deadline; now = steady_clock::now()) {
        auto left = duration_cast<milliseconds>(deadline - now) + milliseconds(1);
        if (auto ready = waitReadable(left); !ready) {
            const CaptureError kind = captureErrorKind(ready.error());
            return kind == CaptureError::Timeout ? ready.error() : failure(kind);
        }
        v4l2_buffer buffer{};
        buffer.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        buffer.memory = V4L2_MEMORY_MMAP;
        if (xioctl(fd_, VIDIOC_DQBUF, &buffer) < 0) {
            if (errno == EAGAIN) continue;
            return failure(CaptureError::Disconnected);
        }
        bool valid = buffer.index < buffers_.size() && !(buffer.flags & V4L2_BUF_FLAG_ERROR);
        bool copied = valid && copyFrame(buffers_[buffer.index], buffer.bytesused, frame);
        if (xioctl(fd_, VIDIOC_QBUF, &buffer) < 0) return failure(CaptureError::Disconnected);
        if (copied) return frame;
        // A damaged or short frame: wait for the next one.
    }
    return captureError(CaptureError::Timeout);
}

Result<void> V4L2Stream::waitReadable(std::chrono::milliseconds limit) {
    pollfd entry{fd_, POLLIN, 0};
    const int waitMs = static_cast<int>(limit.count());
    int ready;
    do {
        ready = ::poll(&entry, 1, waitMs);
    } while (ready < 0 && errno == EINTR);
    if (ready == 0) return captureError(CaptureError::Timeout);
    if (ready < 0 || (entry.revents & (POLLERR | POLLHUP | POLLNVAL)))
        return captureError(CaptureError::Disconnected);
    return {};
}

bool V4L2Stream::copyFrame(const Buffer& buffer, size_t bytesUsed, RgbFrame& frame) const {
    size_t rowBytes = static_cast<size_t>(width_) * 3;
    size_t needed = bytesPerLine_ * static_cast<size_t>(height_ - 1) + rowBytes;
    if (bytesUsed < needed || buffer.length < needed) return false;
    frame.width = width_;
    frame.height = height_;
    frame.rgb.resize(rowBytes * static_cast<size_t>(height_));
    const auto* source = static_cast<const uint8_t*>(buffer.start);
    for (int row = 0; row < height_; ++row)
        std::memcpy(frame.rgb.data() + rowBytes * row, source + bytesPerLine_ * row, rowBytes);
    return true;
}

NSError V4L2Stream::failure(CaptureError kind) {
    close();
    return captureError(kind);
}

void V4L2Stream::close() {
    if (fd_ < 0) return;
    if (streaming_) {
        v4l2_buf_type type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        xioctl(fd_, VIDIOC_STREAMOFF, &type);
        streaming_ = false;
    }
    for (const Buffer& buffer : buffers_)
        v4l2_munmap(buffer.start, buffer.length);
    buffers_.clear();
    v4l2_close(fd_);
    fd_ = -1;
}
