#include "platform/camera/AVCaptureDevice.h"

#include "platform/dispatch/DispatchQueue.h"
#include "platform/dispatch/MainLoop.h"
#include "platform/host/PrivacyStore.h"
#include "platform/host/SystemPrompt.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <mutex>
#include <unistd.h>

namespace fs = std::filesystem;
using Status = PrivacyAuthorizationStatus;

class AVCaptureDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        config_ = fs::temp_directory_path() / ("toonbooth-camera-access-" + std::to_string(::getpid()));
        fs::remove_all(config_);
        ::setenv("XDG_CONFIG_HOME", config_.c_str(), 1);
    }
    void TearDown() override {
        SystemPrompt::setAutomaticAnswerForTesting(std::nullopt);
        DispatchMainLoop::discardPendingForTesting();
        fs::remove_all(config_);
    }

    // Sends one request and waits for its answer.
    std::optional<bool> request(const AVMediaType& type = AVMediaTypeVideo) {
        std::mutex mutex;
        std::optional<bool> granted;
        AVCaptureDevice::requestAccessForMediaType(type, [&](bool answer) {
            std::lock_guard lock(mutex);
            granted = answer;
            answeredOnMain_ = DispatchQueue::isMainThread();
        });
        EXPECT_TRUE(DispatchMainLoop::runUntilIdle());
        std::lock_guard lock(mutex);
        return granted;
    }

    fs::path config_;
    std::atomic<bool> answeredOnMain_{false};
};

TEST_F(AVCaptureDeviceTest, StatusIsTheRememberedAnswer) {
    EXPECT_EQ(AVCaptureDevice::authorizationStatusForMediaType(AVMediaTypeVideo),
              AVAuthorizationStatus::NotDetermined);
    for (auto [kept, expected] : {std::pair{Status::Restricted, AVAuthorizationStatus::Restricted},
                                  std::pair{Status::Denied, AVAuthorizationStatus::Denied},
                                  std::pair{Status::Authorized, AVAuthorizationStatus::Authorized}}) {
        ASSERT_EQ(PrivacyStore::forCurrentUser().setStatus(PrivacyService::Camera, kept), std::nullopt);
        EXPECT_EQ(AVCaptureDevice::authorizationStatusForMediaType(AVMediaTypeVideo), expected);
    }
}

// The prompt answers automatically with `answer`; only an undecided camera may take it.
TEST_F(AVCaptureDeviceTest, RequestAsksOnlyWhenUndecidedAndRemembers) {
    struct Case {
        Status kept;
        bool answer;
        bool granted;
        Status keptAfter;
    };
    const Case cases[] = {
        {Status::NotDetermined, true, true, Status::Authorized},
        {Status::NotDetermined, false, false, Status::Denied},
        {Status::Denied, true, false, Status::Denied},
        {Status::Restricted, true, false, Status::Restricted},
        {Status::Authorized, false, true, Status::Authorized},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kept) * 10 + c.answer);
        ASSERT_EQ(PrivacyStore::forCurrentUser().setStatus(PrivacyService::Camera, c.kept), std::nullopt);
        SystemPrompt::setAutomaticAnswerForTesting(c.answer);
        EXPECT_EQ(request(), c.granted);
        EXPECT_FALSE(answeredOnMain_);
        EXPECT_EQ(PrivacyStore::forCurrentUser().status(PrivacyService::Camera), c.keptAfter);
        EXPECT_EQ(PrivacyStore::forCurrentUser().status(PrivacyService::Photos), Status::NotDetermined);
    }
}

TEST_F(AVCaptureDeviceTest, OtherMediaTypesAreRestricted) {
    SystemPrompt::setAutomaticAnswerForTesting(true);
    EXPECT_EQ(AVCaptureDevice::authorizationStatusForMediaType("soun"), AVAuthorizationStatus::Restricted);
    EXPECT_EQ(request("soun"), false);
    EXPECT_EQ(PrivacyStore::forCurrentUser().status(PrivacyService::Camera), Status::NotDetermined);
}
