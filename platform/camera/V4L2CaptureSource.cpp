#include "platform/camera/V4L2CaptureSource.h"

#include "platform/graphics/UIImage.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>

namespace {

// "video12" -> 12; anything else (video-index0, videodev) -> none.
std::optional<int> videoNumber(const std::string& name) {
    constexpr std::string_view prefix = "video";
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
    if (!std::isdigit(static_cast<unsigned char>(name[prefix.size()]))) return std::nullopt;
    int number = 0;
    const char* begin = name.data() + prefix.size();
    const char* end = name.data() + name.size();
    auto [last, error] = std::from_chars(begin, end, number);
    if (error != std::errc() || last != end) return std::nullopt;
    return number;
}

// Packed RGB into the XRGB layout images use.
CGImageRef bitmapFromFrame(const RgbFrame& frame) {
    const size_t width = static_cast<size_t>(frame.width);
    const size_t height = static_cast<size_t>(frame.height);
    auto pixels = std::make_shared<std::vector<uint8_t>>(width * height * 4);
    uint8_t* out = pixels->data();
    for (size_t i = 0; i < width * height; ++i, out += 4) {
        out[0] = 0xFF;
        std::copy_n(&frame.rgb[i * 3], 3, out + 1);
    }
    CGImage::Format format{width, height, width * 4, CGPixelLayout::XRGB};
    return std::make_shared<const CGImage>(format, std::move(pixels), true);
}

} // namespace

V4L2CaptureSource::V4L2CaptureSource(std::vector<std::string> devicePaths, V4L2Stream::Options options)
    : devicePaths_(devicePaths.empty() ? devicesIn("/dev") : std::move(devicePaths)), stream_(options) {}

std::vector<std::string> V4L2CaptureSource::devicesIn(const std::string& folder) {
    std::vector<std::pair<int, std::string>> found;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (auto number = videoNumber(entry.path().filename().string()))
            found.emplace_back(*number, entry.path().string());
    }
    std::sort(found.begin(), found.end());
    std::vector<std::string> paths;
    for (auto& [number, path] : found)
        paths.push_back(std::move(path));
    return paths;
}

bool V4L2CaptureSource::available() {
    return std::any_of(devicePaths_.begin(), devicePaths_.end(), V4L2Stream::isCaptureDevice);
}

Result<void> V4L2CaptureSource::start() {
    // Many cameras expose a second node for metadata only; it fails to open as capture.
    for (const auto& path : devicePaths_)
        if (stream_.open(path)) return {};
    return captureError(CaptureError::NoCamera);
}

CaptureResult V4L2CaptureSource::nextFrame() {
    auto frame = stream_.readFrame();
    if (!frame) return frame.error();
    return imageFromFrame(*frame);
}

std::shared_ptr<UIImage> V4L2CaptureSource::imageFromFrame(const RgbFrame& frame) {
    if (frame.width <= 0 || frame.height <= 0) return nullptr;
    if (frame.rgb.size() < static_cast<size_t>(frame.width) * static_cast<size_t>(frame.height) * 3)
        return nullptr;
    return UIImage::imageWithCGImage(bitmapFromFrame(frame));
}
