#include "platform/photos/PHPhotoLibrary.h"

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

class PHPhotoLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        config_ = fs::temp_directory_path() / ("toonbooth-photos-access-" + std::to_string(::getpid()));
        fs::remove_all(config_);
        ::setenv("XDG_CONFIG_HOME", config_.c_str(), 1);
    }
    void TearDown() override {
        SystemPrompt::setAutomaticAnswerForTesting(std::nullopt);
        DispatchMainLoop::discardPendingForTesting();
        fs::remove_all(config_);
    }

    std::optional<PHAuthorizationStatus> request() {
        std::mutex mutex;
        std::optional<PHAuthorizationStatus> answer;
        PHPhotoLibrary::requestAuthorization([&](PHAuthorizationStatus status) {
            std::lock_guard lock(mutex);
            answer = status;
            answeredOnMain_ = DispatchQueue::isMainThread();
        });
        EXPECT_TRUE(DispatchMainLoop::runUntilIdle());
        std::lock_guard lock(mutex);
        return answer;
    }

    fs::path config_;
    std::atomic<bool> answeredOnMain_{false};
};

// The prompt answers automatically with `answer`; only an undecided library may take it.
TEST_F(PHPhotoLibraryTest, RequestAsksOnlyWhenUndecidedAndRemembers) {
    struct Case {
        Status kept;
        bool answer;
        PHAuthorizationStatus reported;
        Status keptAfter;
    };
    const Case cases[] = {
        {Status::NotDetermined, true, PHAuthorizationStatus::Authorized, Status::Authorized},
        {Status::NotDetermined, false, PHAuthorizationStatus::Denied, Status::Denied},
        {Status::Denied, true, PHAuthorizationStatus::Denied, Status::Denied},
        {Status::Restricted, true, PHAuthorizationStatus::Restricted, Status::Restricted},
        {Status::Authorized, false, PHAuthorizationStatus::Authorized, Status::Authorized},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kept) * 10 + c.answer);
        ASSERT_EQ(PrivacyStore::forCurrentUser().setStatus(PrivacyService::Photos, c.kept), std::nullopt);
        EXPECT_EQ(static_cast<int>(PHPhotoLibrary::authorizationStatus()), static_cast<int>(c.kept));
        SystemPrompt::setAutomaticAnswerForTesting(c.answer);
        EXPECT_EQ(request(), c.reported);
        EXPECT_FALSE(answeredOnMain_);
        EXPECT_EQ(PrivacyStore::forCurrentUser().status(PrivacyService::Photos), c.keptAfter);
        EXPECT_EQ(PrivacyStore::forCurrentUser().status(PrivacyService::Camera), Status::NotDetermined);
    }
}
