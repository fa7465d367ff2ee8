#include "platform/picker/UIImagePickerController.h"

#include "platform/camera/CaptureFeed.h"
#include "platform/camera/CaptureSourceRegistry.h"
#include "platform/foundation/SharedFromThis.h"
#include "platform/graphics/UIImage.h"
#include "platform/picker/CameraCaptureView.h"
#include "platform/picker/CameraShutterButton.h"
#include "platform/picker/PhotoLibraryPickerView.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/app/UIWindow.h"
#include "platform/ui/views/UIScreen.h"

using Mode = CameraCaptureView::Mode;

UIImagePickerController::~UIImagePickerController() {
    if (feed_) feed_->stop();
}

bool UIImagePickerController::isSourceTypeAvailable(UIImagePickerControllerSourceType sourceType) {
    if (sourceType != UIImagePickerControllerSourceType::Camera) return true; // the pictures folder
    return CaptureSourceRegistry::sourceFor(UIApplication::sharedApplication())->available();
}

void UIImagePickerController::setShowsCameraControls(bool shows) {
    showsCameraControls_ = shows;
    if (isViewLoaded() && usesCamera()) captureView()->setShowsControls(shows);
}

std::shared_ptr<CameraCaptureView> UIImagePickerController::captureView() {
    return std::dynamic_pointer_cast<CameraCaptureView>(view());
}

std::shared_ptr<PhotoLibraryPickerView> UIImagePickerController::libraryView() {
    return std::dynamic_pointer_cast<PhotoLibraryPickerView>(view());
}

void UIImagePickerController::loadView() {
    const CGRect screen = UIScreen::mainScreen()->bounds();
    if (usesCamera())
        setView(CameraCaptureView::make(screen));
    else
        setView(PhotoLibraryPickerView::make(screen));
}

void UIImagePickerController::viewDidLoad() {
    if (usesCamera())
        connectCameraControls();
    else
        connectLibrary();
}

void UIImagePickerController::connectLibrary() {
    auto library = libraryView();
    library->setAllowsEditing(allowsEditing_);
    std::weak_ptr<UIImagePickerController> weak = sharedFrom(this);
    library->setPickHandler([weak](std::shared_ptr<UIImage> original, std::shared_ptr<UIImage> edited) {
        if (auto picker = weak.lock()) picker->libraryPicked(std::move(original), std::move(edited));
    });
    library->setCancelHandler([weak] {
        if (auto picker = weak.lock()) picker->cancel();
    });
    library->loadLibrary();
}

void UIImagePickerController::libraryPicked(std::shared_ptr<UIImage> original,
                                            std::shared_ptr<UIImage> edited) {
    UIImagePickerControllerInfo info{{UIImagePickerControllerOriginalImage, std::move(original)}};
    if (edited) info[UIImagePickerControllerEditedImage] = std::move(edited);
    finish(info);
}

void UIImagePickerController::connectCameraControls() {
    auto capture = captureView();
    capture->setShowsControls(showsCameraControls_);
    std::weak_ptr<UIImagePickerController> weak = sharedFrom(this);
    auto on = [weak](void (UIImagePickerController::*method)()) {
        return [weak, method](Id) {
            if (auto picker = weak.lock()) ((*picker).*method)();
        };
    };
    capture->shutterButton()->addTarget(nullptr, on(&UIImagePickerController::takePicture), "takePicture",
                                        UIControlEventTouchUpInside);
    capture->retakeButton()->addTarget(nullptr, on(&UIImagePickerController::retake), "retake",
                                       UIControlEventTouchUpInside);
    capture->usePhotoButton()->addTarget(nullptr, on(&UIImagePickerController::usePhoto), "usePhoto",
                                         UIControlEventTouchUpInside);
    capture->cancelButton()->addTarget(nullptr, on(&UIImagePickerController::cancel), "cancel",
                                       UIControlEventTouchUpInside);
}

void UIImagePickerController::viewWillAppear(bool /*animated*/) {
    if (!ended_ && usesCamera()) startCamera();
}

void UIImagePickerController::viewWillDisappear(bool /*animated*/) {
    stopCamera();
}

void UIImagePickerController::startCamera() {
    if (feed_) return;
    source_ = CaptureSourceRegistry::sourceFor(UIWindow::applicationOf(*view()));
    if (!source_->available()) return showNoCamera();
    if (captureView()->mode() != Mode::Review) captureView()->setMode(Mode::Live);
    feed_ = CaptureFeed::make(source_);
    std::weak_ptr<UIImagePickerController> weak = sharedFrom(this);
    feed_->start(
        [weak](std::shared_ptr<UIImage> frame) {
            auto picker = weak.lock();
            if (!picker) return;
            picker->liveFrame_ = frame;
            if (picker->captureView()->mode() == Mode::Live) picker->captureView()->setPicture(frame);
        },
        [weak](const NSError&) {
            if (auto picker = weak.lock()) picker->cameraFailed();
        });
}

// A picture already taken stays usable; the loss shows when the user goes back to the camera.
void UIImagePickerController::cameraFailed() {
    if (captureView()->mode() == Mode::Review) return stopCamera();
    showNoCamera();
}

void UIImagePickerController::stopCamera() {
    if (feed_) feed_->stop();
    feed_.reset();
}

// Whatever was on screen goes: a camera that has gone away shows no stale picture.
void UIImagePickerController::showNoCamera() {
    stopCamera();
    capturing_ = false;
    still_.reset();
    captureView()->setMode(Mode::NoCamera);
}

void UIImagePickerController::takePicture() {
    if (!feed_ || capturing_ || ended_ || captureView()->mode() != Mode::Live) return;
    capturing_ = true;
    captureView()->shutterButton()->setEnabled(false);
    std::weak_ptr<UIImagePickerController> weak = sharedFrom(this);
    feed_->captureStill([weak](CaptureResult result) {
        if (auto picker = weak.lock()) picker->stillTaken(result);
    });
}

void UIImagePickerController::stillTaken(const CaptureResult& result) {
    capturing_ = false;
    if (!result && cameraIsGone(result.error())) return showNoCamera();
    // No picture: the application says what to do.
    if (!result || !*result || !(*result)->CGImage()) return finish({});
    still_ = *result;
    captureView()->setPicture(still_);
    captureView()->setMode(Mode::Review);
}

void UIImagePickerController::retake() {
    if (ended_ || captureView()->mode() != Mode::Review) return;
    still_.reset();
    // A camera that stopped sending frames may have gone without the feed noticing yet.
    if (!feed_ || !source_->available()) return showNoCamera();
    captureView()->setMode(Mode::Live);
    captureView()->setPicture(liveFrame_);
}

void UIImagePickerController::usePhoto() {
    if (!still_) return;
    finish({{UIImagePickerControllerOriginalImage, still_}});
}

void UIImagePickerController::cancel() {
    if (ended_) return;
    ended_ = true;
    stopCamera();
    auto picker = sharedFrom(this);
    if (auto delegate = delegate_.lock()) return delegate->imagePickerControllerDidCancel(picker);
    dismissViewControllerAnimated(true);
}

// The delegate hears once, however often the controls are tapped meanwhile.
void UIImagePickerController::finish(const UIImagePickerControllerInfo& info) {
    if (ended_) return;
    ended_ = true;
    stopCamera();
    auto picker = sharedFrom(this);
    if (auto delegate = delegate_.lock()) return delegate->didFinishPickingMediaWithInfo(picker, info);
    dismissViewControllerAnimated(true);
}
