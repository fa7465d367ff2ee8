#include "platform/camera/V4L2CaptureSource.h"

#include "platform/graphics/UIImage.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

class V4L2CaptureSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("toonbooth-v4l2-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string touch(const std::string& name) {
        std::ofstream(folder_ / name) << "not a camera";
        return (folder_ / name).string();
    }

    fs::path folder_;
};

// None of these is a camera: each must read as "no camera" at once, without blocking or crashing.
TEST_F(V4L2CaptureSourceTest, NonCamerasAreUnavailable) {
    std::string fifo = (folder_ / "video7").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::vector<std::string> paths = {
        (folder_ / "missing").string(), // nothing there
        "/dev/null",                    // a character device that is not V4L2
        touch("video3"),                // a plain file
        fifo,                           // opening it for real would wait for a writer
        folder_.string(),               // a folder
    };
    for (const auto& path : paths) {
        SCOPED_TRACE(path);
        V4L2CaptureSource source({path});
        EXPECT_FALSE(source.available());
        auto started = source.start();
        ASSERT_FALSE(started);
        EXPECT_EQ(captureErrorKind(started.error()), CaptureError::NoCamera);
        CaptureResult frame = source.nextFrame();
        ASSERT_FALSE(frame);
        EXPECT_EQ(captureErrorKind(frame.error()), CaptureError::NoCamera);
        source.stop();
    }
}

TEST_F(V4L2CaptureSourceTest, DevicesAreListedByNumber) {
    for (const char* name : {"video10", "video2", "video0", "videodev", "video-1", "video2a", "media0"})
        touch(name);
    const std::vector<std::string> expected = {(folder_ / "video0").string(), (folder_ / "video2").string(),
                                               (folder_ / "video10").string()};
    EXPECT_EQ(V4L2CaptureSource::devicesIn(folder_.string()), expected);
    EXPECT_TRUE(V4L2CaptureSource::devicesIn((folder_ / "missing").string()).empty());
}

TEST(V4L2FrameConversion, KeepsChannelOrderAndSize) {
    RgbFrame frame{2, 1, {255, 0, 0, 10, 20, 30}};
    auto image = V4L2CaptureSource::imageFromFrame(frame);
    ASSERT_NE(image, nullptr);
    CGImageRef bitmap = image->CGImage();
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->width(), 2u);
    EXPECT_EQ(bitmap->height(), 1u);
    EXPECT_EQ(bitmap->layout(), CGPixelLayout::XRGB);
    const uint8_t* row = bitmap->row(0);
    EXPECT_EQ(std::vector<uint8_t>(row + 1, row + 4), (std::vector<uint8_t>{255, 0, 0}));
    EXPECT_EQ(std::vector<uint8_t>(row + 5, row + 8), (std::vector<uint8_t>{10, 20, 30}));
}

TEST(V4L2FrameConversion, RejectsFramesShorterThanTheirSize) {
    EXPECT_EQ(V4L2CaptureSource::imageFromFrame(RgbFrame{2, 2, {1, 2, 3}}), nullptr);
    EXPECT_EQ(V4L2CaptureSource::imageFromFrame(RgbFrame{0, 0, {}}), nullptr);
}
