#include "platform/picker/CameraCaptureView.h"

#include "platform/picker/CameraShutterButton.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"

namespace {

constexpr CGFloat kShutterSide = 72;
constexpr CGFloat kTextButtonWidth = 110;
constexpr CGFloat kTextButtonHeight = 44;
constexpr CGFloat kSideMargin = 16;

} // namespace

CameraCaptureView::CameraCaptureView(const CGRect& frame) : UIView(frame) {
    setBackgroundColor(UIColor::blackColor());
}

std::shared_ptr<CameraCaptureView> CameraCaptureView::make(const CGRect& frame) {
    auto view = std::make_shared<CameraCaptureView>(frame);
    view->buildPreview();
    view->buildControlBar();
    view->setMode(Mode::Live);
    return view;
}

void CameraCaptureView::buildPreview() {
    const CGRect area = CGRectMake(0, 0, bounds().size.width, bounds().size.height - kControlBarHeight);
    preview_ = UIImageView::make(area);
    preview_->setContentMode(UIViewContentMode::ScaleAspectFit);
    preview_->setClipsToBounds(true);
    preview_->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
    preview_->setAccessibilityIdentifier("camera.preview");
    addSubview(preview_);

    messageLabel_ = UILabel::make(area);
    messageLabel_->setText("No camera found");
    messageLabel_->setTextColor(UIColor::whiteColor());
    messageLabel_->setTextAlignment(NSTextAlignment::Center);
    messageLabel_->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
    messageLabel_->setAccessibilityIdentifier("camera.message");
    addSubview(messageLabel_);
}

void CameraCaptureView::buildControlBar() {
    const CGSize size = bounds().size;
    controlBar_ = UIView::make(CGRectMake(0, size.height - kControlBarHeight, size.width, kControlBarHeight));
    controlBar_->setBackgroundColor(UIColor::blackColor());
    controlBar_->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleTopMargin);
    addSubview(controlBar_);

    const CGFloat middle = (kControlBarHeight - kTextButtonHeight) / 2;
    const CGRect left = CGRectMake(kSideMargin, middle, kTextButtonWidth, kTextButtonHeight);
    const CGRect right =
        CGRectMake(size.width - kSideMargin - kTextButtonWidth, middle, kTextButtonWidth, kTextButtonHeight);
    cancelButton_ = makeTextButton("Cancel", "camera.cancel", left, UIViewAutoresizingFlexibleRightMargin);
    retakeButton_ = makeTextButton("Retake", "camera.retake", left, UIViewAutoresizingFlexibleRightMargin);
    usePhotoButton_ =
        makeTextButton("Use Photo", "camera.usePhoto", right, UIViewAutoresizingFlexibleLeftMargin);

    shutterButton_ = CameraShutterButton::make(CGRectMake(
        (size.width - kShutterSide) / 2, (kControlBarHeight - kShutterSide) / 2, kShutterSide, kShutterSide));
    shutterButton_->setAccessibilityIdentifier("camera.shutter");
    shutterButton_->setAutoresizingMask(UIViewAutoresizingFlexibleLeftMargin |
                                        UIViewAutoresizingFlexibleRightMargin);
    controlBar_->addSubview(shutterButton_);
}

std::shared_ptr<UIButton> CameraCaptureView::makeTextButton(const char* title, const char* identifier,
                                                            const CGRect& frame, UIViewAutoresizing margins) {
    auto button = UIButton::make(frame, UIButtonType::Custom);
    button->setTitle(title, UIControlStateNormal);
    button->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    button->setAccessibilityIdentifier(identifier);
    button->setAutoresizingMask(margins);
    controlBar_->addSubview(button);
    return button;
}

void CameraCaptureView::setMode(Mode mode) {
    mode_ = mode;
    cancelButton_->setHidden(mode == Mode::Review);
    shutterButton_->setHidden(mode != Mode::Live);
    shutterButton_->setEnabled(mode == Mode::Live);
    retakeButton_->setHidden(mode != Mode::Review);
    usePhotoButton_->setHidden(mode != Mode::Review);
    messageLabel_->setHidden(mode != Mode::NoCamera);
    if (mode == Mode::NoCamera) preview_->setImage(nullptr);
}

void CameraCaptureView::setPicture(std::shared_ptr<UIImage> picture) {
    preview_->setImage(std::move(picture));
}

std::shared_ptr<UIImage> CameraCaptureView::picture() const {
    return preview_->image();
}

void CameraCaptureView::setShowsControls(bool shows) {
    controlBar_->setHidden(!shows);
}
