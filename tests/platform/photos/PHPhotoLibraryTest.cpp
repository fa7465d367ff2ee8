#include "platform/photos/PHPhotoLibrary.h"

#include "platform/system/PrivacyStore.h"
#include "platform/testing/PrivacyRequestTest.h"

#include <gtest/gtest.h>

using Status = PrivacyAuthorizationStatus;

class PHPhotoLibraryTest : public PrivacyRequestTest {
protected:
    std::optional<PHAuthorizationStatus> request() {
        return awaitAnswer<PHAuthorizationStatus>(
            [](auto handler) { PHPhotoLibrary::requestAuthorization(handler); });
    }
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
        ASSERT_TRUE(PrivacyStore::forCurrentUser().setStatus(PrivacyService::Photos, c.kept));
        EXPECT_EQ(static_cast<int>(PHPhotoLibrary::authorizationStatus()), static_cast<int>(c.kept));
        prompt().answerAutomatically(c.answer);
        EXPECT_EQ(request(), c.reported);
        EXPECT_FALSE(answeredOnMain_);
        EXPECT_EQ(PrivacyStore::forCurrentUser().status(PrivacyService::Photos), c.keptAfter);
        EXPECT_EQ(PrivacyStore::forCurrentUser().status(PrivacyService::Camera), Status::NotDetermined);
    }
}
