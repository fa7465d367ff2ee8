#pragma once

#include "platform/picker/SquareCropGeometry.h"
#include "platform/ui/events/UIGestureRecognizer.h"
#include "platform/ui/views/UIView.h"

#include <memory>

class CropMaskView;
class UIButton;
class UIImage;
class UIImageView;
class UIPanGestureRecognizer;
class UIPinchGestureRecognizer;

// The editing step of the library picker ("Move and Scale"): the photo under a square frame as
// wide as the screen, moved by dragging and zoomed by pinching (or the wheel), with Cancel and
// Choose beneath. It only shows and crops; the picker decides what the buttons do.
class PhotoCropView : public UIView, public UIGestureRecognizerDelegate {
public:
    // Use make(): the recognizers need the view owned by a shared_ptr.
    explicit PhotoCropView(const CGRect& frame);
    static std::shared_ptr<PhotoCropView> make(const CGRect& frame);

    // The photo at full size, shown filling the square, centred.
    void setPhoto(std::shared_ptr<UIImage> photo);
    std::shared_ptr<UIImage> photo() const { return photo_; }
    const SquareCropGeometry& geometry() const { return geometry_; }
    // What the square frames now, from the photo's own pixels, upright. Null without a photo.
    std::shared_ptr<UIImage> croppedPhoto() const;

    std::shared_ptr<UIButton> cancelButton() const { return cancelButton_; }
    std::shared_ptr<UIButton> chooseButton() const { return chooseButton_; }
    // The photo as shown (a screen-sized copy of it).
    std::shared_ptr<UIImageView> photoView() const { return photoView_; }

    bool shouldRecognizeSimultaneouslyWithGestureRecognizer(UIGestureRecognizer&,
                                                            UIGestureRecognizer&) override {
        return true;
    }

    static constexpr CGFloat kBarHeight = 120;

private:
    void build();
    std::shared_ptr<UIButton> makeBarButton(const char* title, const char* identifier, const CGRect& frame,
                                            UIViewAutoresizing margins);
    void handlePan(std::shared_ptr<UIPanGestureRecognizer> pan);
    void handlePinch(std::shared_ptr<UIPinchGestureRecognizer> pinch);
    CGRect squareInBounds() const;
    void showGeometry();

    std::shared_ptr<UIImage> photo_;
    SquareCropGeometry geometry_;
    std::shared_ptr<UIImageView> photoView_;
    std::shared_ptr<CropMaskView> mask_;
    std::shared_ptr<UIButton> cancelButton_;
    std::shared_ptr<UIButton> chooseButton_;
};
