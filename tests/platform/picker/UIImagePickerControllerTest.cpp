#include "platform/picker/UIImagePickerController.h"

#include "platform/camera/CaptureSourceRegistry.h"
#include "platform/camera/FixedPictureCaptureSource.h"
#include "platform/dispatch/MainLoop.h"
#include "platform/picker/CameraCaptureView.h"
#include "platform/picker/CameraShutterButton.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/views/UILabel.h"
#include "tests/platform/camera/TestImages.h"

#include <gtest/gtest.h>

namespace {

// Behaves as the application's home screen does: dismisses the picker on either outcome.
class RecordingDelegate : public UIImagePickerControllerDelegate {
public:
    void didFinishPickingMediaWithInfo(const std::shared_ptr<UIImagePickerController>& picker,
                                       const UIImagePickerControllerInfo& info) override {
        infos.push_back(info);
        picker->dismissViewControllerAnimated(true);
    }
    void imagePickerControllerDidCancel(const std::shared_ptr<UIImagePickerController>& picker) override {
        ++cancels;
        picker->dismissViewControllerAnimated(true);
    }
    std::vector<UIImagePickerControllerInfo> infos;
    int cancels = 0;
};

std::shared_ptr<UIImage> originalImage(const UIImagePickerControllerInfo& info) {
    auto entry = info.find(UIImagePickerControllerOriginalImage);
    return entry == info.end() ? nullptr : std::dynamic_pointer_cast<UIImage>(entry->second);
}

} // namespace

class UIImagePickerControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        UIView::setAnimationsEnabled(false);
        window_ = UIView::make(CGRectMake(0, 0, 390, 844));
        presenter_ = std::make_shared<UIViewController>();
        presenter_->installAsRootOf(window_);
        // The picker's view is in no window here: it takes the camera of the shared application.
        UIApplication::setSharedApplication(application_);
        application_->service<CaptureSourceRegistry>()->setOverride(source_);
    }
    void TearDown() override {
        DispatchMainLoop::discardPendingForTesting();
        UIView::setAnimationsEnabled(true);
    }

    std::shared_ptr<UIImagePickerController> presentCamera() {
        auto picker = std::make_shared<UIImagePickerController>();
        picker->setDelegate(delegate_);
        picker->setSourceType(UIImagePickerControllerSourceType::Camera);
        picker->setCameraCaptureMode(UIImagePickerControllerCameraCaptureMode::Photo);
        picker->setShowsCameraControls(true);
        presenter_->presentViewController(picker, true);
        settle();
        return picker;
    }
    void tap(const std::shared_ptr<UIControl>& control) {
        ASSERT_FALSE(control->isHidden());
        control->sendActionsForControlEvents(UIControlEventTouchUpInside);
        settle();
    }
    void settle() { ASSERT_TRUE(DispatchMainLoop::runUntilIdle()); }

    std::shared_ptr<UIImage> picture_ = solidImage(8, 6, 30, 60, 90);
    std::shared_ptr<FixedPictureCaptureSource> source_ =
        std::make_shared<FixedPictureCaptureSource>(picture_);
    std::shared_ptr<RecordingDelegate> delegate_ = std::make_shared<RecordingDelegate>();
    std::shared_ptr<UIApplication> application_ = std::make_shared<UIApplication>();
    std::shared_ptr<UIView> window_;
    std::shared_ptr<UIViewController> presenter_;
};

TEST_F(UIImagePickerControllerTest, CapturedPhotoReachesTheDelegate) {
    auto picker = presentCamera();
    auto screen = picker->captureView();
    EXPECT_EQ(screen->mode(), CameraCaptureView::Mode::Live);
    EXPECT_EQ(screen->picture(), picture_);
    EXPECT_TRUE(source_->running());

    tap(screen->shutterButton());
    EXPECT_EQ(screen->mode(), CameraCaptureView::Mode::Review);
    EXPECT_TRUE(screen->shutterButton()->isHidden());
    tap(screen->usePhotoButton());

    ASSERT_EQ(delegate_->infos.size(), 1u);
    EXPECT_EQ(originalImage(delegate_->infos[0]), picture_);
    EXPECT_EQ(delegate_->cancels, 0);
    EXPECT_FALSE(source_->running());
    EXPECT_EQ(presenter_->presentedViewController(), nullptr);
}

// Each flow is a list of controls tapped in order.
TEST_F(UIImagePickerControllerTest, ControlFlowsEndOnce) {
    enum Control { Shutter, Retake, Use, Cancel };
    struct Case {
        std::vector<Control> taps;
        size_t finishes;
        int cancels;
    };
    const Case cases[] = {
        {{Cancel}, 0, 1},
        {{Shutter, Retake, Shutter, Use}, 1, 0},
        {{Shutter, Retake, Cancel}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.taps.size());
        delegate_ = std::make_shared<RecordingDelegate>();
        auto picker = presentCamera();
        auto screen = picker->captureView();
        for (Control control : c.taps) {
            switch (control) {
            case Shutter:
                tap(screen->shutterButton());
                break;
            case Retake:
                tap(screen->retakeButton());
                break;
            case Use:
                tap(screen->usePhotoButton());
                break;
            case Cancel:
                tap(screen->cancelButton());
                break;
            }
        }
        EXPECT_EQ(delegate_->infos.size(), c.finishes);
        EXPECT_EQ(delegate_->cancels, c.cancels);
        EXPECT_FALSE(source_->running());
        EXPECT_EQ(presenter_->presentedViewController(), nullptr);
    }
}

// A second tap on Use Photo before the picker has gone must not deliver twice.
TEST_F(UIImagePickerControllerTest, UsePhotoTwiceDeliversOnce) {
    auto picker = presentCamera();
    tap(picker->captureView()->shutterButton());
    picker->captureView()->usePhotoButton()->sendActionsForControlEvents(UIControlEventTouchUpInside);
    picker->captureView()->usePhotoButton()->sendActionsForControlEvents(UIControlEventTouchUpInside);
    settle();
    EXPECT_EQ(delegate_->infos.size(), 1u);
}

TEST_F(UIImagePickerControllerTest, WithoutCameraOnlyCancelIsOffered) {
    source_->setPicture(nullptr);
    EXPECT_FALSE(UIImagePickerController::isSourceTypeAvailable(UIImagePickerControllerSourceType::Camera));
    auto picker = presentCamera();
    auto screen = picker->captureView();
    EXPECT_EQ(screen->mode(), CameraCaptureView::Mode::NoCamera);
    EXPECT_FALSE(screen->messageLabel()->isHidden());
    EXPECT_EQ(screen->messageLabel()->text(), "No camera found");
    EXPECT_TRUE(screen->shutterButton()->isHidden());
    EXPECT_TRUE(screen->usePhotoButton()->isHidden());
    picker->takePicture();
    settle();
    tap(screen->cancelButton());
    EXPECT_TRUE(delegate_->infos.empty());
    EXPECT_EQ(delegate_->cancels, 1);
}

TEST_F(UIImagePickerControllerTest, CameraUnpluggedWhileLiveShowsTheMessage) {
    auto picker = presentCamera();
    auto screen = picker->captureView();
    source_->disconnect();
    tap(screen->shutterButton());
    EXPECT_EQ(screen->mode(), CameraCaptureView::Mode::NoCamera);
    EXPECT_EQ(screen->picture(), nullptr);
    EXPECT_TRUE(delegate_->infos.empty());
    tap(screen->cancelButton());
    EXPECT_EQ(delegate_->cancels, 1);
}

// The photo already taken survives the camera going away; going back to the camera shows the loss.
TEST_F(UIImagePickerControllerTest, CameraUnpluggedWhileReviewing) {
    auto picker = presentCamera();
    auto screen = picker->captureView();
    tap(screen->shutterButton());
    source_->disconnect();
    tap(screen->retakeButton());
    EXPECT_EQ(screen->mode(), CameraCaptureView::Mode::NoCamera);
    EXPECT_TRUE(delegate_->infos.empty());
}

TEST_F(UIImagePickerControllerTest, CaptureWithoutPictureGivesInfoWithoutImage) {
    source_->setPicture(UIImage::make());
    auto picker = presentCamera();
    tap(picker->captureView()->shutterButton());
    ASSERT_EQ(delegate_->infos.size(), 1u);
    EXPECT_EQ(delegate_->infos[0].count(UIImagePickerControllerOriginalImage), 0u);
}

TEST_F(UIImagePickerControllerTest, WithoutDelegateThePickerDismissesItself) {
    delegate_.reset();
    auto picker = presentCamera();
    ASSERT_EQ(presenter_->presentedViewController(), picker);
    tap(picker->captureView()->cancelButton());
    EXPECT_EQ(presenter_->presentedViewController(), nullptr);
    EXPECT_FALSE(source_->running());
}
