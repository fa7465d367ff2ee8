#include "platform/picker/PhotoCropView.h"

#include "platform/foundation/SharedFromThis.h"
#include "platform/graphics/ImageFitting.h"
#include "platform/graphics/UIGraphics.h"
#include "platform/graphics/UIImage.h"
#include "platform/graphics/UprightDrawing.h"
#include "platform/picker/CropMaskView.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/events/UIPanGestureRecognizer.h"
#include "platform/ui/events/UIPinchGestureRecognizer.h"
#include "platform/ui/views/UIFont.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIScreen.h"

namespace {

constexpr CGFloat kTitleHeight = 44;
constexpr CGFloat kButtonWidth = 110;
constexpr CGFloat kButtonHeight = 44;
constexpr CGFloat kSideMargin = 16;
// The shown copy keeps twice the pixels the square needs when filled: sharp up to 2x zoom.
constexpr CGFloat kShownDetail = 2;

// A camera photo is far larger than the screen: zooming and moving a screen-sized copy keeps
// every frame cheap. The crop itself comes from the photo.
std::shared_ptr<UIImage> shownCopy(const std::shared_ptr<UIImage>& photo, CGFloat squarePixels) {
    const CGSize own = photo->pixelSize();
    const CGFloat box = squarePixels * kShownDetail;
    const CGSize size = fittedSize(own, {box, box}, ImageFitMode::AspectFill);
    if (size == own && photo->imageOrientation() == UIImageOrientation::Up) return photo;
    auto upright =
        drawUpright(*photo->CGImage(), photo->imageOrientation(), size_t(size.width), size_t(size.height));
    return upright ? UIImage::imageWithCGImage(upright) : photo;
}

} // namespace

PhotoCropView::PhotoCropView(const CGRect& frame) : UIView(frame) {
    setBackgroundColor(UIColor::blackColor());
    setClipsToBounds(true);
}

std::shared_ptr<PhotoCropView> PhotoCropView::make(const CGRect& frame) {
    auto view = std::make_shared<PhotoCropView>(frame);
    view->build();
    return view;
}

void PhotoCropView::build() {
    photoView_ = UIImageView::make();
    photoView_->setAccessibilityIdentifier("crop.photo");
    addSubview(photoView_);
    mask_ = CropMaskView::make(bounds());
    mask_->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
    addSubview(mask_);

    const CGSize size = bounds().size;
    auto title = UILabel::make(CGRectMake(0, 0, size.width, kTitleHeight));
    title->setText("Move and Scale");
    title->setFont(UIFont::boldSystemFontOfSize(17));
    title->setTextColor(UIColor::whiteColor());
    title->setTextAlignment(NSTextAlignment::Center);
    title->setAutoresizingMask(UIViewAutoresizingFlexibleWidth);
    addSubview(title);

    const CGFloat y = size.height - kBarHeight + (kBarHeight - kButtonHeight) / 2;
    cancelButton_ =
        makeBarButton("Cancel", "crop.cancel", CGRectMake(kSideMargin, y, kButtonWidth, kButtonHeight),
                      UIViewAutoresizingFlexibleRightMargin);
    chooseButton_ =
        makeBarButton("Choose", "crop.choose",
                      CGRectMake(size.width - kSideMargin - kButtonWidth, y, kButtonWidth, kButtonHeight),
                      UIViewAutoresizingFlexibleLeftMargin);

    const auto self = sharedFrom(this);
    auto pan = std::make_shared<UIPanGestureRecognizer>();
    pan->addTarget(self, &PhotoCropView::handlePan, "handlePan:");
    pan->setDelegate(self);
    addGestureRecognizer(pan);
    auto pinch = std::make_shared<UIPinchGestureRecognizer>();
    pinch->addTarget(self, &PhotoCropView::handlePinch, "handlePinch:");
    pinch->setDelegate(self);
    addGestureRecognizer(pinch);
}

std::shared_ptr<UIButton> PhotoCropView::makeBarButton(const char* title, const char* identifier,
                                                       const CGRect& frame, UIViewAutoresizing margins) {
    auto button = UIButton::make(frame, UIButtonType::Custom);
    button->setTitle(title, UIControlStateNormal);
    button->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    button->setTitleFont(UIFont::systemFontOfSize(18));
    button->setAccessibilityIdentifier(identifier);
    button->setAutoresizingMask(margins | UIViewAutoresizingFlexibleTopMargin);
    addSubview(button);
    return button;
}

CGRect PhotoCropView::squareInBounds() const {
    const CGSize size = bounds().size;
    return CGRectMake(0, (size.height - size.width) / 2, size.width, size.width);
}

void PhotoCropView::setPhoto(std::shared_ptr<UIImage> photo) {
    photo_ = std::move(photo);
    if (!photo_ || !photo_->CGImage()) {
        photo_.reset();
        photoView_->setImage(nullptr);
        return;
    }
    const CGRect square = squareInBounds();
    geometry_ = SquareCropGeometry(photo_->pixelSize(), square);
    photoView_->setImage(shownCopy(photo_, square.size.width * UIScreen::mainScreen()->scale()));
    mask_->setSquare(square);
    showGeometry();
}

void PhotoCropView::showGeometry() {
    photoView_->setFrame(geometry_.pictureFrame());
}

void PhotoCropView::handlePan(std::shared_ptr<UIPanGestureRecognizer> pan) {
    if (!photo_) return;
    geometry_.pan(pan->translationInView(this));
    pan->setTranslation(CGPointZero, this);
    showGeometry();
}

void PhotoCropView::handlePinch(std::shared_ptr<UIPinchGestureRecognizer> pinch) {
    if (!photo_) return;
    geometry_.zoom(pinch->scale(), pinch->locationInView(this));
    pinch->setScale(1);
    showGeometry();
}

std::shared_ptr<UIImage> PhotoCropView::croppedPhoto() const {
    if (!photo_) return nullptr;
    const CGRect crop = geometry_.cropRect();
    const CGSize whole = photo_->pixelSize();
    // One context pixel per photo pixel, the photo placed so that the crop's corner is at 0, 0.
    UIGraphicsBeginImageContextWithOptions(crop.size, true, 1);
    photo_->drawInRect(CGRectMake(-crop.origin.x, -crop.origin.y, whole.width, whole.height));
    auto cropped = UIGraphicsGetImageFromCurrentImageContext();
    UIGraphicsEndImageContext();
    return cropped;
}
