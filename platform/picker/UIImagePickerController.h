#pragma once

#include "platform/camera/CaptureSource.h"
#include "platform/picker/UIImagePickerControllerDelegate.h"
#include "platform/ui/controllers/UIViewController.h"

#include <memory>

class CameraCaptureView;
class CaptureFeed;
class PhotoLibraryPickerView;
class UIImage;

// Raw values as the platform numbers them.
enum class UIImagePickerControllerSourceType : int { PhotoLibrary = 0, Camera = 1, SavedPhotosAlbum = 2 };
enum class UIImagePickerControllerCameraCaptureMode : int { Photo = 0, Video = 1 };

// The system's picker, presented modally. The camera source: a live picture from the capture
// source of its
// application's CaptureSourceRegistry, a shutter, then Retake or Use Photo; Cancel at any time.
// Without a camera, or when it goes away, it says "No camera found" and offers only Cancel.
// The photo library (and saved photos) source: the library's grid, newest first, whatever the
// photo permission (as the platform's own picker shows it); with editing allowed a tapped photo
// is framed in a square by moving and zooming it, then chosen.
class UIImagePickerController : public UIViewController {
public:
    UIImagePickerController() = default;
    ~UIImagePickerController() override;

    static bool isSourceTypeAvailable(UIImagePickerControllerSourceType sourceType);

    UIImagePickerControllerSourceType sourceType() const { return sourceType_; }
    void setSourceType(UIImagePickerControllerSourceType type) { sourceType_ = type; }
    UIImagePickerControllerCameraCaptureMode cameraCaptureMode() const { return captureMode_; }
    void setCameraCaptureMode(UIImagePickerControllerCameraCaptureMode mode) { captureMode_ = mode; }
    bool showsCameraControls() const { return showsCameraControls_; }
    void setShowsCameraControls(bool shows);
    bool allowsEditing() const { return allowsEditing_; }
    void setAllowsEditing(bool allows) { allowsEditing_ = allows; }

    // Held weakly.
    std::shared_ptr<UIImagePickerControllerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<UIImagePickerControllerDelegate>& delegate) {
        delegate_ = delegate;
    }

    // The shutter: takes a picture from the live camera. Ignored in any other state.
    void takePicture();

    // The camera screen (loads the view); null for the library.
    std::shared_ptr<CameraCaptureView> captureView();
    // The library screen (loads the view); null for the camera.
    std::shared_ptr<PhotoLibraryPickerView> libraryView();

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    bool usesCamera() const { return sourceType_ == UIImagePickerControllerSourceType::Camera; }
    void connectCameraControls();
    void connectLibrary();
    void libraryPicked(std::shared_ptr<UIImage> original, std::shared_ptr<UIImage> edited);
    void startCamera();
    void stopCamera();
    void showNoCamera();
    void cameraFailed();
    void stillTaken(const CaptureResult& result);
    void retake();
    void usePhoto();
    void cancel();
    void finish(const UIImagePickerControllerInfo& info);

    UIImagePickerControllerSourceType sourceType_ = UIImagePickerControllerSourceType::PhotoLibrary;
    UIImagePickerControllerCameraCaptureMode captureMode_ = UIImagePickerControllerCameraCaptureMode::Photo;
    bool showsCameraControls_ = true;
    bool allowsEditing_ = false;
    std::weak_ptr<UIImagePickerControllerDelegate> delegate_;

    std::shared_ptr<CaptureSource> source_;
    std::shared_ptr<CaptureFeed> feed_;
    std::shared_ptr<UIImage> liveFrame_;
    std::shared_ptr<UIImage> still_;
    bool capturing_ = false;
    bool ended_ = false;
};
