#include "compose/PhotoBlendScreen.h"

#include "common/CollectionViewCell.h"
#include "common/LibraryPicker.h"
#include "common/PermissionAlert.h"
#include "compose/BlendRendering.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/foundation/SharedFromThis.h"
#include "platform/picker/UIImagePickerController.h"
#include "platform/ui/storyboard/StoryboardRegistration.h"

#include <string>

namespace {

constexpr int kStockImageCount = 14;
constexpr float kStartingAmount = 0.8f;
constexpr double kPickerDelaySeconds = 1.0;

// Row 0 stands for the library; rows 1 to 14 are "<prefix><row>.png".
PhotoBlendScreen::ImageList choiceList(const std::string& prefix) {
    PhotoBlendScreen::ImageList list{UIImage::imageNamed("placeholder")};
    for (int row = 1; row <= kStockImageCount; ++row)
        list.push_back(UIImage::imageNamed(prefix + std::to_string(row) + ".png"));
    return list;
}

// A missing starting resource still leaves a picture object in the slot.
std::shared_ptr<UIImage> startingPicture(const std::string& name) {
    auto image = UIImage::imageNamed(name);
    return image ? image : UIImage::make();
}

} // namespace

void PhotoBlendScreen::registerWithStoryboard() {
    static const ScreenRegistration<PhotoBlendScreen> registration{
        "PhotoBlendScreen",
        {{"ivBlend", &PhotoBlendScreen::ivBlend},
         {"viewSS", &PhotoBlendScreen::viewSS},
         {"sliderOpacity", &PhotoBlendScreen::sliderOpacity},
         {"ivFirstImage", &PhotoBlendScreen::ivFirstImage},
         {"ivSecondImage", &PhotoBlendScreen::ivSecondImage},
         {"collectionviewChangeImage", &PhotoBlendScreen::collectionviewChangeImage},
         {"viewChangeImage", &PhotoBlendScreen::viewChangeImage}},
        {{"btnBack:", &PhotoBlendScreen::btnBack},
         {"btnDone:", &PhotoBlendScreen::btnDone},
         {"btnSwapImages:", &PhotoBlendScreen::btnSwapImages},
         {"btnClose:", &PhotoBlendScreen::btnClose},
         {"btnChangeFirstImage:", &PhotoBlendScreen::btnChangeFirstImage},
         {"btnChangeSecondImage:", &PhotoBlendScreen::btnChangeSecondImage},
         {"opacityChangeEvent:", &PhotoBlendScreen::opacityChangeEvent}}};
}

PhotoBlendScreen::PhotoBlendScreen()
    : selectedImage(startingPicture("blendBG1.png")), selectedBlendImage(startingPicture("blendImage1.png")),
      arrOfFirstImages(choiceList("blendBG")), arrOfSecondImages(choiceList("blendImage")) {
    arrOfImages = arrOfFirstImages;
}

void PhotoBlendScreen::viewDidLoad() {
    UIViewController::viewDidLoad();
    if (auto slider = sliderOpacity.lock()) {
        slider->setMinimumValue(0.0f);
        slider->setMaximumValue(1.0f);
        slider->setValue(kStartingAmount);
    }
    DispatchQueue::main()->async([screen = sharedFrom(this)] { screen->renderWithSliderValue(); });
    showInputImages();
}

void PhotoBlendScreen::btnDone(Id) {
    saveWorkImage();
}

void PhotoBlendScreen::btnSwapImages(Id) {
    std::swap(selectedImage, selectedBlendImage);
    showInputImages();
    renderWithSliderValue();
}

void PhotoBlendScreen::btnClose(Id) {
    hideChangeImagePanel();
}

void PhotoBlendScreen::btnChangeFirstImage(Id) {
    showChangeImagePanel(true);
}

void PhotoBlendScreen::btnChangeSecondImage(Id) {
    showChangeImagePanel(false);
}

void PhotoBlendScreen::opacityChangeEvent(Id sender) {
    if (auto slider = std::dynamic_pointer_cast<UISlider>(sender)) renderBlend(slider->value());
}

int PhotoBlendScreen::numberOfItemsInSection(const std::shared_ptr<UICollectionView>&, int) {
    return static_cast<int>(arrOfImages.size());
}

std::shared_ptr<UICollectionViewCell>
PhotoBlendScreen::cellForItemAtIndexPath(const std::shared_ptr<UICollectionView>& collectionView,
                                         const NSIndexPath& indexPath) {
    auto cell =
        collectionView->dequeueReusableCellWithReuseIdentifier("CollectionViewCellChangeImage", indexPath);
    const auto& entry = arrOfImages.at(static_cast<size_t>(indexPath.item()));
    if (auto choice = std::dynamic_pointer_cast<CollectionViewCell>(cell)) {
        if (auto mark = choice->ivSelect.lock()) mark->setHidden(!isCurrentPicture(entry));
        if (auto image = choice->ivImage.lock()) image->setImage(entry);
    }
    return cell;
}

void PhotoBlendScreen::didSelectItemAtIndexPath(const std::shared_ptr<UICollectionView>&,
                                                const NSIndexPath& indexPath) {
    const int row = indexPath.item();
    if (row == 0) {
        PHPhotoLibrary::requestAuthorization([screen = sharedFrom(this)](PHAuthorizationStatus status) {
            screen->handlePhotoAuthorization(status);
        });
    } else if (const auto& entry = arrOfImages.at(static_cast<size_t>(row))) {
        // A stock image whose resource is missing leaves the slot as it is.
        putIntoOpenSlot(entry);
    }
    hideChangeImagePanel();
}

CGSize PhotoBlendScreen::sizeForItemAtIndexPath(const std::shared_ptr<UICollectionView>& collectionView,
                                                const std::shared_ptr<UICollectionViewFlowLayout>&,
                                                const NSIndexPath&) {
    const CGFloat side = (collectionView->frame().size.height - 24) * 0.5;
    return CGSizeMake(side, side);
}

void PhotoBlendScreen::didFinishPickingMediaWithInfo(const std::shared_ptr<UIImagePickerController>& picker,
                                                     const UIImagePickerControllerInfo& info) {
    if (auto edited = pickedImage(info, UIImagePickerControllerEditedImage)) {
        DispatchQueue::main()->async(
            [screen = sharedFrom(this), edited] { screen->resizePickedImage(edited); });
    }
    picker->dismissViewControllerAnimated(true);
}

void PhotoBlendScreen::imagePickerControllerDidCancel(
    const std::shared_ptr<UIImagePickerController>& picker) {
    picker->dismissViewControllerAnimated(true);
}

void PhotoBlendScreen::renderBlend(float amount) {
    // A pair that cannot be rendered keeps the blend on show.
    if (auto blend = renderedBlend(*selectedImage, *selectedBlendImage, amount))
        if (auto view = ivBlend.lock()) view->setImage(std::move(blend));
}

void PhotoBlendScreen::renderWithSliderValue() {
    if (auto slider = sliderOpacity.lock()) renderBlend(slider->value());
}

void PhotoBlendScreen::showInputImages() {
    if (auto view = ivFirstImage.lock()) view->setImage(selectedImage);
    if (auto view = ivSecondImage.lock()) view->setImage(selectedBlendImage);
}

void PhotoBlendScreen::showChangeImagePanel(bool firstSlot) {
    changeFirstImage = firstSlot;
    arrOfImages = firstSlot ? arrOfFirstImages : arrOfSecondImages;
    if (auto grid = collectionviewChangeImage.lock()) grid->reloadData();
    if (auto panel = viewChangeImage.lock()) panel->setHidden(false);
}

void PhotoBlendScreen::hideChangeImagePanel() {
    if (auto panel = viewChangeImage.lock()) panel->setHidden(true);
}

bool PhotoBlendScreen::isCurrentPicture(const std::shared_ptr<UIImage>& image) const {
    // Images are equal by identity: a library photo matches no entry.
    return image && (image == selectedImage || image == selectedBlendImage);
}

void PhotoBlendScreen::putIntoOpenSlot(std::shared_ptr<UIImage> image) {
    (changeFirstImage ? selectedImage : selectedBlendImage) = std::move(image);
    showInputImages();
    renderWithSliderValue();
}

// Runs on a queue of the photo library's choosing: looks only at the status.
void PhotoBlendScreen::handlePhotoAuthorization(PHAuthorizationStatus status) {
    auto screen = sharedFrom(this);
    switch (status) {
    case PHAuthorizationStatus::Restricted:
    case PHAuthorizationStatus::Denied:
        return DispatchQueue::main()->async([screen] { screen->showPhotoPermissionAlert(); });
    case PHAuthorizationStatus::Authorized:
        return DispatchQueue::main()->asyncAfter(DispatchTime::now() + kPickerDelaySeconds,
                                                 [screen] { screen->openPhotoPicker(); });
    default:
        return;
    }
}

void PhotoBlendScreen::openPhotoPicker() {
    presentEditingLibraryPicker(*this, sharedFrom(this));
}

void PhotoBlendScreen::resizePickedImage(const std::shared_ptr<UIImage>& image) {
    // A photo that cannot be redrawn leaves both pictures as they are.
    if (auto resized = imageSizedForBlend(*image)) putIntoOpenSlot(std::move(resized));
}

void PhotoBlendScreen::showPhotoPermissionAlert() {
    PermissionAlert::present(*this, kCannotSavePhotoTitle, kNoPhotoSaveAccessMessage);
}

void PhotoBlendScreen::saveWorkImage() {
    saveSnapshotAndPreview(viewSS.lock());
}
