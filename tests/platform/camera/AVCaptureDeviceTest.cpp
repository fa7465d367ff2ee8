#include "platform/camera/AVCaptureDevice.h"

#include "platform/system/PrivacyStore.h"
#include "platform/testing/PrivacyRequestTest.h"

#include <gtest/gtest.h>

using Status = PrivacyAuthorizationStatus;

class AVCaptureDeviceTest : public PrivacyRequestTest {
protected:
    // Sends one request and waits for its answer.
    std::optional<bool> request(const AVMediaType& type = AVMediaTypeVideo) {
        return awaitAnswer<bool>(
            [&](auto handler) { AVCaptureDevice::requestAccessForMediaType(type, handler); });
    }
};

TEST_F(AVCaptureDeviceTest, StatusIsTheRememberedAnswer) {
    EXPECT_EQ(AVCaptureDevice::authorizationStatusForMediaType(AVMediaTypeVideo),
              AVAuthorizationStatus::NotDetermined);
    for (auto [kept, expected] : {std::pair{Status::Restricted, AVAuthorizationStatus::Restricted},
                                  std::pair{Status::Denied, AVAuthorizationStatus::Denied},
                                  std::pair{Status::Authorized, AVAuthorizationStatus::Authorized}}) {
        ASSERT_TRUE(PrivacyStore::forCurrentUser().setStatus(PrivacyService::Camera, kept));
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
        ASSERT_TRUE(PrivacyStore::forCurrentUser().setStatus(PrivacyService::Camera, c.kept));
        prompt().answerAutomatically(c.answer);
        EXPECT_EQ(request(), c.granted);
        EXPECT_FALSE(answeredOnMain_);
        EXPECT_EQ(PrivacyStore::forCurrentUser().status(PrivacyService::Camera), c.keptAfter);
        EXPECT_EQ(PrivacyStore::forCurrentUser().status(PrivacyService::Photos), Status::NotDetermined);
    }
}

TEST_F(AVCaptureDeviceTest, OtherMediaTypesAreRestricted) {
    prompt().answerAutomatically(true);
    EXPECT_EQ(AVCaptureDevice::authorizationStatusForMediaType("soun"), AVAuthorizationStatus::Restricted);
    EXPECT_EQ(request("soun"), false);
    EXPECT_EQ(PrivacyStore::forCurrentUser().status(PrivacyService::Camera), Status::NotDetermined);
}
