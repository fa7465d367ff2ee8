#include "platform/photos/UIImageWriteToSavedPhotosAlbum.h"

#include "platform/dispatch/DispatchQueue.h"
#include "platform/dispatch/MainLoop.h"
#include "platform/foundation/AppContainer.h"
#include "platform/graphics/UIImage.h"
#include "platform/system/PrivacyStore.h"
#include "platform/testing/PrivacyRequestTest.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;
using Status = PrivacyAuthorizationStatus;

namespace {

std::shared_ptr<UIImage> smallImage() {
    auto pixels = std::make_shared<std::vector<uint8_t>>(3 * 2 * 4, 0x40);
    CGImage::Format format{3, 2, 12, CGPixelLayout::XRGB};
    return UIImage::imageWithCGImage(std::make_shared<const CGImage>(format, std::move(pixels), true));
}

struct Completion {
    int calls = 0;
    bool onMain = false;
    std::shared_ptr<UIImage> image;
    std::optional<NSError> error;
    void* context = nullptr;
};

} // namespace

class UIImageWriteToSavedPhotosAlbumTest : public PrivacyRequestTest {
protected:
    UIImageSavedCompletion recorder(Completion& seen) {
        return [&seen](std::shared_ptr<UIImage> image, std::optional<NSError> error, void* context) {
            ++seen.calls;
            seen.onMain = DispatchQueue::isMainThread();
            seen.image = std::move(image);
            seen.error = std::move(error);
            seen.context = context;
        };
    }
    size_t savedFiles() const {
        if (!fs::exists(album_)) return 0;
        return static_cast<size_t>(std::distance(fs::directory_iterator(album_), fs::directory_iterator()));
    }

    fs::path album_ = fs::path(environment_.container()->pictures()) / "Toonbooth";
};

// The completion tells the truth: an error exactly when nothing was written.
TEST_F(UIImageWriteToSavedPhotosAlbumTest, SavesOnlyWithPhotoAccess) {
    struct Case {
        Status kept;
        std::optional<bool> promptAnswer;
        bool saved;
    };
    const Case cases[] = {
        {Status::Authorized, std::nullopt, true}, {Status::NotDetermined, true, true},
        {Status::NotDetermined, false, false},    {Status::Denied, true, false},
        {Status::Restricted, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kept));
        fs::remove_all(album_);
        ASSERT_TRUE(PrivacyStore::forCurrentUser().setStatus(PrivacyService::Photos, c.kept));
        prompt().answerAutomatically(c.promptAnswer);
        Completion seen;
        int context = 7;
        auto image = smallImage();
        UIImageWriteToSavedPhotosAlbum(image, nullptr, recorder(seen), &context);
        ASSERT_TRUE(DispatchMainLoop::runUntilIdle());
        ASSERT_EQ(seen.calls, 1);
        EXPECT_TRUE(seen.onMain);
        EXPECT_EQ(seen.image, image);
        EXPECT_EQ(seen.context, &context);
        EXPECT_EQ(seen.error.has_value(), !c.saved);
        EXPECT_EQ(savedFiles(), c.saved ? 1u : 0u);
    }
}

TEST_F(UIImageWriteToSavedPhotosAlbumTest, CompletionSkipsATargetThatIsGone) {
    ASSERT_TRUE(PrivacyStore::forCurrentUser().setStatus(PrivacyService::Photos, Status::Authorized));
    Completion seen;
    auto target = std::make_shared<NSObject>();
    UIImageWriteToSavedPhotosAlbum(smallImage(), target, recorder(seen), nullptr);
    target.reset();
    ASSERT_TRUE(DispatchMainLoop::runUntilIdle());
    EXPECT_EQ(seen.calls, 0);
    EXPECT_EQ(savedFiles(), 1u);
}

TEST_F(UIImageWriteToSavedPhotosAlbumTest, WithoutCompletionStillSaves) {
    ASSERT_TRUE(PrivacyStore::forCurrentUser().setStatus(PrivacyService::Photos, Status::Authorized));
    UIImageWriteToSavedPhotosAlbum(smallImage(), nullptr, nullptr, nullptr);
    ASSERT_TRUE(DispatchMainLoop::runUntilIdle());
    EXPECT_EQ(savedFiles(), 1u);
}
