#include "app/HomeScreen.h"

#include "app/Globals.h"
#include "cartoon/EditScreen.h"
#include "common/LibraryPicker.h"
#include "common/PermissionAlert.h"
#include "platform/camera/AVCaptureDevice.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/foundation/SharedFromThis.h"
#include "platform/hud/ProgressHUD.h"
#include "platform/ui/storyboard/StoryboardRegistration.h"
#include "platform/ui/storyboard/UIStoryboardSegue.h"

void HomeScreen::registerWithStoryboard() {
    static const ScreenRegistration<HomeScreen> registration{
        "HomeScreen",
        {},
        {{"btnCaptureToEdit:", &HomeScreen::btnCaptureToEdit},
         {"btnImageToEdit:", &HomeScreen::btnImageToEdit},
         {"btnBlendImage:", &HomeScreen::btnBlendImage},
         {"btnCollage:", &HomeScreen::btnCollage},
         {"btnShape:", &HomeScreen::btnShape},
         {"btnMyWork:", &HomeScreen::btnMyWork},
         {"btnSetting:", &HomeScreen::btnSetting}}};
}

void HomeScreen::btnCaptureToEdit(Id) {
    openCamera();
}

void HomeScreen::btnImageToEdit(Id) {
    openSelectImage(0);
}

void HomeScreen::btnBlendImage(Id) {
    performSegueWithIdentifier("segue_blend", nullptr);
}

void HomeScreen::btnCollage(Id) {
    openSelectImage(1);
}

void HomeScreen::btnShape(Id) {
    openSelectImage(2);
}

void HomeScreen::btnMyWork(Id) {
    performSegueWithIdentifier("segue_history", nullptr);
}

void HomeScreen::btnSetting(Id) {
    performSegueWithIdentifier("segue_setting", nullptr);
}

void HomeScreen::prepareForSegue(const std::shared_ptr<UIStoryboardSegue>& segue, Id) {
    if (segue->identifier() != "segue_edit") return;
    auto editor = std::dynamic_pointer_cast<EditScreen>(segue->destinationViewController());
    if (editor) editor->selectedImage = selectedImage;
}

void HomeScreen::openSelectImage(int64_t tool) {
    selectedTool = tool;
    performSegueWithIdentifier("segue_selectImage", nullptr);
}

void HomeScreen::openCamera() {
    if (AVCaptureDevice::authorizationStatusForMediaType(AVMediaTypeVideo) ==
        AVAuthorizationStatus::Authorized)
        return presentCameraPicker();
    AVCaptureDevice::requestAccessForMediaType(
        AVMediaTypeVideo, [screen = sharedFrom(this)](bool granted) { screen->cameraAccessResult(granted); });
}

void HomeScreen::cameraAccessResult(bool granted) {
    DispatchQueue::main()->async([screen = sharedFrom(this), granted] {
        if (granted)
            screen->presentCameraPicker();
        else
            screen->showCameraPermissionAlert();
    });
}

void HomeScreen::presentCameraPicker() {
    auto picker = std::make_shared<UIImagePickerController>();
    picker->setDelegate(sharedFrom(this));
    picker->setSourceType(UIImagePickerControllerSourceType::Camera);
    picker->setCameraCaptureMode(UIImagePickerControllerCameraCaptureMode::Photo);
    picker->setShowsCameraControls(true);
    presentViewController(picker, true);
}

void HomeScreen::showCameraPermissionAlert() {
    PermissionAlert::present(*this, "Can not access Camera!",
                             "You have not given permission for access Camera. \nGoto settings and give "
                             "permission to access Camera.");
}

void HomeScreen::didFinishPickingMediaWithInfo(const std::shared_ptr<UIImagePickerController>&,
                                               const UIImagePickerControllerInfo& info) {
    handleCapturedPhoto(info);
}

void HomeScreen::imagePickerControllerDidCancel(const std::shared_ptr<UIImagePickerController>& picker) {
    picker->dismissViewControllerAnimated(true);
}

void HomeScreen::handleCapturedPhoto(const UIImagePickerControllerInfo& info) {
    auto image = pickedImage(info, UIImagePickerControllerOriginalImage);
    if (!image) {
        dismissViewControllerAnimated(true);
        return ProgressHUD::showError("Capture image again!");
    }
    // The editor opens only once the picker has gone.
    dismissViewControllerAnimated(true, [screen = sharedFrom(this), image] {
        DispatchQueue::main()->async([screen, image] {
            screen->selectedImage = image;
            screen->performSegueWithIdentifier("segue_edit", nullptr);
        });
    });
}
