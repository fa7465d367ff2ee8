#include "platform/camera/CaptureFeed.h"

#include "platform/camera/FixedPictureCaptureSource.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/dispatch/MainLoop.h"
#include "tests/platform/camera/TestImages.h"

#include <deque>
#include <gtest/gtest.h>
#include <mutex>

namespace {

// A live camera that plays back a script of frames and failures, then reports itself unplugged.
class ScriptedCaptureSource : public CaptureSource {
public:
    explicit ScriptedCaptureSource(std::deque<CaptureResult> script) : script_(std::move(script)) {}

    bool available() override { return true; }
    Result<void> start() override { return {}; }
    CaptureResult nextFrame() override {
        std::lock_guard lock(mutex_);
        if (script_.empty()) return captureError(CaptureError::Disconnected);
        CaptureResult next = script_.front();
        script_.pop_front();
        return next;
    }
    CaptureResult captureStill() override { return nextFrame(); }
    void stop() override {
        std::lock_guard lock(mutex_);
        ++stops;
    }
    int stops = 0;

private:
    std::mutex mutex_;
    std::deque<CaptureResult> script_;
};

struct Observed {
    std::vector<std::shared_ptr<UIImage>> frames;
    std::vector<CaptureError> errors;
    std::vector<CaptureResult> stills;
    bool offMainThread = false;
};

class CaptureFeedTest : public ::testing::Test {
protected:
    void TearDown() override { DispatchMainLoop::discardPendingForTesting(); }

    void start(const std::shared_ptr<CaptureFeed>& feed) {
        feed->start(
            [this](std::shared_ptr<UIImage> frame) {
                seen_.offMainThread |= !DispatchQueue::isMainThread();
                seen_.frames.push_back(frame);
            },
            [this](const NSError& error) {
                seen_.offMainThread |= !DispatchQueue::isMainThread();
                seen_.errors.push_back(captureErrorKind(error));
            });
    }
    void still(const std::shared_ptr<CaptureFeed>& feed) {
        feed->captureStill([this](CaptureResult result) {
            seen_.offMainThread |= !DispatchQueue::isMainThread();
            seen_.stills.push_back(result);
        });
    }
    void settle() { ASSERT_TRUE(DispatchMainLoop::runUntilIdle()); }

    Observed seen_;
};

} // namespace

TEST_F(CaptureFeedTest, FixedPictureReachesLiveViewAndShutterOnMainQueue) {
    auto picture = solidImage(4, 3, 200, 100, 50);
    auto source = std::make_shared<FixedPictureCaptureSource>(picture);
    auto feed = CaptureFeed::make(source);
    start(feed);
    settle();
    ASSERT_EQ(seen_.frames.size(), 1u);
    EXPECT_EQ(seen_.frames[0], picture);
    EXPECT_TRUE(source->running());

    still(feed);
    settle();
    ASSERT_EQ(seen_.stills.size(), 1u);
    ASSERT_TRUE(seen_.stills[0]) << seen_.stills[0].error().localizedDescription;
    EXPECT_EQ(*seen_.stills[0], picture);
    EXPECT_TRUE(seen_.errors.empty());
    EXPECT_FALSE(seen_.offMainThread);

    feed->stop();
    settle();
    EXPECT_FALSE(source->running());
}

TEST_F(CaptureFeedTest, NoCameraIsReportedOnce) {
    auto feed = CaptureFeed::make(std::make_shared<FixedPictureCaptureSource>(nullptr));
    start(feed);
    settle();
    EXPECT_EQ(seen_.errors, std::vector<CaptureError>{CaptureError::NoCamera});
    EXPECT_TRUE(seen_.frames.empty());
    EXPECT_FALSE(feed->isRunning());
}

TEST_F(CaptureFeedTest, CameraUnpluggedBeforeTheShutter) {
    auto source = std::make_shared<FixedPictureCaptureSource>(solidImage(2, 2, 0, 0, 0));
    auto feed = CaptureFeed::make(source);
    start(feed);
    settle();
    source->disconnect();
    still(feed);
    settle();
    ASSERT_EQ(seen_.stills.size(), 1u);
    ASSERT_FALSE(seen_.stills[0]);
    EXPECT_EQ(captureErrorKind(seen_.stills[0].error()), CaptureError::Disconnected);
}

// A live camera keeps streaming through slow frames and stops cleanly when it disappears.
TEST_F(CaptureFeedTest, LiveCameraSurvivesTimeoutsAndReportsUnplugging) {
    auto first = solidImage(2, 2, 1, 1, 1);
    auto second = solidImage(2, 2, 2, 2, 2);
    auto source = std::make_shared<ScriptedCaptureSource>(
        std::deque<CaptureResult>{first, captureError(CaptureError::Timeout), second});
    auto feed = CaptureFeed::make(source);
    start(feed);
    settle();
    ASSERT_FALSE(seen_.frames.empty());
    EXPECT_EQ(seen_.frames.back(), second); // frames may be coalesced, the newest always arrives
    EXPECT_EQ(seen_.errors, std::vector<CaptureError>{CaptureError::Disconnected});
    EXPECT_FALSE(feed->isRunning());
    EXPECT_GE(source->stops, 1);
}

TEST_F(CaptureFeedTest, NothingArrivesAfterStop) {
    auto feed = CaptureFeed::make(std::make_shared<FixedPictureCaptureSource>(solidImage(2, 2, 9, 9, 9)));
    start(feed);
    still(feed);
    feed->stop();
    settle();
    EXPECT_TRUE(seen_.frames.empty());
    EXPECT_TRUE(seen_.stills.empty());
    EXPECT_TRUE(seen_.errors.empty());
}
