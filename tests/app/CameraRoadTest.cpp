#include "AppTestSupport.h"
#include "app/HomeScreen.h"
#include "cartoon/EditScreen.h"
#include "platform/camera/CaptureSourceRegistry.h"
#include "platform/picker/UIImagePickerController.h"
#include "platform/system/PrivacyStore.h"
#include "platform/system/SystemPrompt.h"
#include "platform/ui/controls/UIControl.h"

#include <functional>

namespace {

const char* const kCameraMessage =
    "You have not given permission for access Camera. \nGoto settings and give permission to access Camera.";

} // namespace

TEST_F(AppTest, RefusedCameraShowsTheAlertWhoseSettingOpensTheSettings) {
    struct Case {
        const char* action;
        bool opensSettings;
    };
    for (const Case& c : {Case{"Cancel", false}, Case{"Setting", true}}) {
        SCOPED_TRACE(c.action);
        launch(std::nullopt);
        waitForHome();
        tapAction("btnCaptureToEdit:");
        ASSERT_TRUE(app->tapAlertAction("Don\u2019t Allow"));
        settle();
        EXPECT_EQ(app->alertTitle(), "Can not access Camera!");
        EXPECT_EQ(app->alertMessage(), kCameraMessage);
        ASSERT_TRUE(app->tapAlertAction(c.action));
        settle();
        EXPECT_FALSE(app->alertTitle());
        EXPECT_EQ(app->viewWithAccessibilityIdentifier("Camera") != nullptr, c.opensSettings)
            << "the settings sheet";
        EXPECT_TRUE(std::dynamic_pointer_cast<HomeScreen>(app->topViewController()));
    }
}

TEST_F(AppTest, AuthorizedCameraOpensThePickerAtOnce) {
    ASSERT_TRUE(PrivacyStore::forCurrentUser().setStatus(PrivacyService::Camera,
                                                         PrivacyAuthorizationStatus::Authorized));
    waitForHome();
    auto home = std::dynamic_pointer_cast<HomeScreen>(app->topViewController());
    ASSERT_TRUE(home);
    // No prompt and no queue hop: the picker is there before the main queue runs again.
    app->controlWithAction("btnCaptureToEdit:")->sendActionsForControlEvents(UIControlEventTouchUpInside);
    auto picker = std::dynamic_pointer_cast<UIImagePickerController>(home->presentedViewController());
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->sourceType(), UIImagePickerControllerSourceType::Camera);
    EXPECT_EQ(picker->cameraCaptureMode(), UIImagePickerControllerCameraCaptureMode::Photo);
    EXPECT_TRUE(picker->showsCameraControls());
    EXPECT_FALSE(picker->allowsEditing());
    EXPECT_EQ(picker->delegate(), home);
}

TEST_F(AppTest, CapturedPhotoReachesTheEditorAfterThePickerHasGone) {
    auto edit = openEditorFromCamera();
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->selectedImage, photo);
    auto home = std::dynamic_pointer_cast<HomeScreen>(navigation()->viewControllers().at(1));
    ASSERT_TRUE(home);
    EXPECT_FALSE(home->presentedViewController());
    EXPECT_EQ(home->selectedImage, photo);
}

// A capture without a picture, a camera that goes away, and the user's cancel: home stays.
TEST_F(AppTest, CameraRoadsWithoutAPhotoStayHome) {
    struct Case {
        const char* name;
        std::function<void(FixedPictureCaptureSource&)> before;
        std::vector<std::string> taps;
        std::string hudText;
    };
    const Case cases[] = {
        {"no picture",
         [](FixedPictureCaptureSource& c) { c.setPicture(UIImage::make()); },
         {"camera.shutter"},
         "Capture image again!"},
        {"camera unplugged", [](FixedPictureCaptureSource& c) { c.disconnect(); }, {"camera.cancel"}, ""},
        {"cancel", [](FixedPictureCaptureSource&) {}, {"camera.cancel"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        camera = std::make_shared<FixedPictureCaptureSource>(photo);
        launch();
        waitForHome();
        auto home = std::dynamic_pointer_cast<HomeScreen>(app->topViewController());
        ASSERT_TRUE(home);
        tapAction("btnCaptureToEdit:");
        settle();
        c.before(*camera);
        settle();
        for (const std::string& identifier : c.taps) {
            auto control = app->viewWithAccessibilityIdentifier(identifier);
            ASSERT_TRUE(control) << identifier;
            app->tap(control);
        }
        EXPECT_EQ(app->hudText(), c.hudText);
        settle();
        EXPECT_EQ(app->topViewController(), home);
        EXPECT_EQ(home->selectedImage->CGImage(), nullptr);
        EXPECT_EQ(navigation()->viewControllers().size(), 2u);
    }
}
