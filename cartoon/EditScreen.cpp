#include "cartoon/EditScreen.h"

#include "platform/dispatch/DispatchQueue.h"
#include "platform/foundation/SharedFromThis.h"
#include "platform/graphics/CGContext.h"
#include "platform/graphics/UIGraphics.h"
#include "platform/hud/ProgressHUD.h"
#include "platform/ui/storyboard/StoryboardRegistration.h"
#include "works/WorkFile.h"

#include <cmath>

namespace {

// Mirror and gray need a bitmap of at least one pixel.
bool canRedraw(const std::shared_ptr<UIImage>& image) {
    if (!image || !image->CGImage()) return false;
    const CGSize size = image->size();
    return size.width * image->scale() >= 1 && size.height * image->scale() >= 1;
}

} // namespace

void EditScreen::registerWithStoryboard() {
    static const ScreenRegistration<EditScreen> registration{
        "EditScreen",
        {{"ivImage", &EditScreen::ivImage}},
        {{"btnBack:", &EditScreen::btnBack},
         {"btnDone:", &EditScreen::btnDone},
         {"btnCartoon:", &EditScreen::btnCartoon},
         {"btnMirror:", &EditScreen::btnMirror},
         {"btnBlackWhite:", &EditScreen::btnBlackWhite}}};
}

void EditScreen::viewDidLoad() {
    UIViewController::viewDidLoad();
    showSelectedImage();
    model->startLoading(modelFileName, modelFileExtension);
}

void EditScreen::showSelectedImage() {
    if (auto imageView = ivImage.lock()) imageView->setImage(selectedImage);
}

void EditScreen::btnBack(Id sender) {
    selectedImage = UIImage::make();
    PreviewOpeningScreen::btnBack(std::move(sender));
}

void EditScreen::btnDone(Id) {
    saveWorkImage();
}

void EditScreen::btnCartoon(Id) {
    ProgressHUD::show();
    model->setDelegate(sharedFrom(this));
    model->process(selectedImage);
}

void EditScreen::btnMirror(Id) {
    selectedImage = mirrorImage(selectedImage);
    showSelectedImage();
}

void EditScreen::btnBlackWhite(Id) {
    selectedImage = blackAndWhiteImage(selectedImage);
    showSelectedImage();
}

void EditScreen::modelDidFinishLoading() {}

void EditScreen::modelDidFailProcessing() {
    DispatchQueue::main()->async([] { ProgressHUD::showError("Error while process"); });
}

void EditScreen::modelDidFinishProcessing(std::shared_ptr<UIImage> image) {
    DispatchQueue::main()->async([screen = sharedFrom(this), image = std::move(image)] {
        ProgressHUD::dismiss();
        screen->selectedImage = image;
        screen->showSelectedImage();
    });
}

void EditScreen::saveWorkImage() {
    auto imageView = ivImage.lock();
    std::shared_ptr<UIImage> image = imageView ? imageView->image() : nullptr;
    if (!image) return ProgressHUD::showError(kSaveFailureText);
    saveWorkAndPreview(image);
}

std::shared_ptr<UIImage> EditScreen::mirrorImage(const std::shared_ptr<UIImage>& image) {
    if (!canRedraw(image)) return image;
    const CGSize size = image->size();
    UIGraphicsBeginImageContextWithOptions(size, false, image->scale());
    const CGContextRef context = UIGraphicsGetCurrentContext();
    if (!context) {
        UIGraphicsEndImageContext();
        return image;
    }
    // A left-right flip of the picture as displayed: drawInRect applies its orientation.
    CGContextTranslateCTM(context, size.width, 0);
    CGContextScaleCTM(context, -1, 1);
    image->drawInRect(CGRectMake(0, 0, size.width, size.height));
    auto mirrored = UIGraphicsGetImageFromCurrentImageContext();
    UIGraphicsEndImageContext();
    return mirrored ? mirrored : image;
}

std::shared_ptr<UIImage> EditScreen::blackAndWhiteImage(const std::shared_ptr<UIImage>& image) {
    if (!canRedraw(image)) return image;
    const CGSize size = image->size();
    const auto width = static_cast<size_t>(size.width), height = static_cast<size_t>(size.height);
    const CGContextRef context = CGBitmapContextCreate(nullptr, width, height, 8, 0,
                                                       CGColorSpaceCreateDeviceGray(), kCGImageAlphaNone);
    if (!context) return image;
    // Drawn as displayed: the stored bitmap turned by its orientation into the displayed size.
    CGContextConcatCTM(context, UIImageOrientationTransform(image->imageOrientation(), size));
    const CGSize stored = UIImageOrientationSwappedSize(size, image->imageOrientation());
    CGContextDrawImage(context, CGRectMake(0, 0, stored.width, stored.height), image->CGImage());
    auto gray = UIImage::imageWithCGImage(CGBitmapContextCreateImage(context), 1.0, UIImageOrientation::Up);
    return gray ? gray : image;
}
