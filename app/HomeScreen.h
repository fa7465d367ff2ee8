#pragma once

#include "platform/graphics/UIImage.h"
#include "platform/picker/UIImagePickerController.h"
#include "platform/picker/UIImagePickerControllerDelegate.h"
#include "platform/ui/controllers/UIViewController.h"

#include <cstdint>
#include <memory>

// The menu every road starts from. The camera road lives here: permission, the camera picker
// and the hand-over of the photo to the editor.
class HomeScreen : public UIViewController, public UIImagePickerControllerDelegate {
public:
    static void registerWithStoryboard();

    // The last photo taken with the camera, for the editor.
    std::shared_ptr<UIImage> selectedImage = UIImage::make();

    void btnCaptureToEdit(Id sender);
    void btnImageToEdit(Id sender);
    void btnBlendImage(Id sender);
    void btnCollage(Id sender);
    void btnShape(Id sender);
    void btnMyWork(Id sender);
    void btnSetting(Id sender);
    void prepareForSegue(const std::shared_ptr<UIStoryboardSegue>& segue, Id sender) override;

    void didFinishPickingMediaWithInfo(const std::shared_ptr<UIImagePickerController>& picker,
                                       const UIImagePickerControllerInfo& info) override;
    void imagePickerControllerDidCancel(const std::shared_ptr<UIImagePickerController>& picker) override;

private:
    void openSelectImage(int64_t tool);
    void openCamera();
    void cameraAccessResult(bool granted);
    void presentCameraPicker();
    void showCameraPermissionAlert();
    void handleCapturedPhoto(const UIImagePickerControllerInfo& info);
};
