#pragma once

#include "platform/ui/views/UIView.h"

#include <memory>

class UIButton;
class UIImage;
class UIImageView;
class UILabel;
class CameraShutterButton;

// The camera screen: the picture (live or just taken) over black, and a bar of controls
// beneath it. It only shows; UIImagePickerController decides what happens on each control.
class CameraCaptureView : public UIView {
public:
    enum class Mode {
        Live,     // the live picture, shutter and Cancel
        Review,   // the picture just taken, Retake and Use Photo
        NoCamera, // "No camera found" and Cancel
    };

    // Use make(): a view joins no tree (nor takes subviews) before a shared_ptr owns it.
    explicit CameraCaptureView(const CGRect& frame);
    static std::shared_ptr<CameraCaptureView> make(const CGRect& frame);

    Mode mode() const { return mode_; }
    void setMode(Mode mode);
    void setPicture(std::shared_ptr<UIImage> picture);
    std::shared_ptr<UIImage> picture() const;
    // Hides the control bar, for pickers that bring their own controls.
    void setShowsControls(bool shows);

    std::shared_ptr<UIButton> cancelButton() const { return cancelButton_; }
    std::shared_ptr<CameraShutterButton> shutterButton() const { return shutterButton_; }
    std::shared_ptr<UIButton> retakeButton() const { return retakeButton_; }
    std::shared_ptr<UIButton> usePhotoButton() const { return usePhotoButton_; }
    std::shared_ptr<UILabel> messageLabel() const { return messageLabel_; }

    static constexpr CGFloat kControlBarHeight = 160;

private:
    void buildPreview();
    void buildControlBar();
    std::shared_ptr<UIButton> makeTextButton(const char* title, const char* identifier, const CGRect& frame,
                                             UIViewAutoresizing margins);

    Mode mode_ = Mode::Live;
    std::shared_ptr<UIImageView> preview_;
    std::shared_ptr<UILabel> messageLabel_;
    std::shared_ptr<UIView> controlBar_;
    std::shared_ptr<UIButton> cancelButton_;
    std::shared_ptr<CameraShutterButton> shutterButton_;
    std::shared_ptr<UIButton> retakeButton_;
    std::shared_ptr<UIButton> usePhotoButton_;
};
