#include "picker/SelectImageScreen.h"

#include "app/Globals.h"
#include "cartoon/EditScreen.h"
#include "common/AssetImageRequest.h"
#include "common/CollectionViewCell.h"
#include "common/CommonUtils.h"
#include "common/PermissionAlert.h"
#include "compose/CollageScreen.h"
#include "compose/ShapeScreen.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/foundation/SharedFromThis.h"
#include "platform/hud/ProgressHUD.h"
#include "platform/photos/PHFetchOptions.h"
#include "platform/photos/PHImageManager.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/controls/UIBarButtonItem.h"
#include "platform/ui/storyboard/StoryboardRegistration.h"
#include "platform/ui/storyboard/UIStoryboardSegue.h"

#include <algorithm>

namespace {

constexpr int64_t kToolCartoon = 0;
constexpr int64_t kToolCollage = 1;
constexpr int64_t kToolShape = 2;
constexpr size_t kMaxCollagePhotos = 9;
constexpr CGFloat kThumbnailSide = 300;
constexpr CGFloat kShapeImageSide = 75;
// The grid's insets and spacing, taken off the width before halving it.
constexpr CGFloat kGridMargins = 36;

const char* const kTooManyPhotosText = "Can not select more than 9 images.";
const char* const kCannotOpenPhotoText = "Can not open this photo.";
const char* const kNoAccessTitle = "Can not access Photos!";
const char* const kNoAccessMessage =
    "You have not given permission for access Photos. \nGoto settings and give permission to access Photos.";

// The photo as it was taken, loaded before this returns; null when the file gives none.
std::shared_ptr<UIImage> fullSizeImage(const std::shared_ptr<PHAsset>& asset) {
    auto result = requestAssetImageNow(asset, PHImageManagerMaximumSize);
    return result && result->CGImage() ? result : nullptr;
}

} // namespace

void SelectImageScreen::registerWithStoryboard() {
    static const ScreenRegistration<SelectImageScreen> registration{
        "SelectImageScreen",
        {{"collectionviewSelectImage", &SelectImageScreen::collectionviewSelectImage},
         {"lblMsg", &SelectImageScreen::lblMsg}},
        {{"btnDone:", &SelectImageScreen::btnDone}, {"btnBack:", &SelectImageScreen::btnBack}}};
}

void SelectImageScreen::viewDidLoad() {
    UIViewController::viewDidLoad();
    if (auto done = navigationItem()->rightBarButtonItem()) {
        done->setEnabled(false);
        if (selectedTool == kToolCartoon) {
            done->setTintColor(UIColor::clearColor());
            done->setImage(UIImage::make());
        }
    }
    // After viewDidLoad has returned: the prompt may come up over this screen.
    DispatchQueue::main()->async([screen = sharedFrom(this)] { screen->requestPhotoAccess(); });
}

void SelectImageScreen::requestPhotoAccess() {
    PHPhotoLibrary::requestAuthorization([screen = sharedFrom(this)](PHAuthorizationStatus status) {
        screen->handlePhotoAuthorization(status);
    });
}

void SelectImageScreen::handlePhotoAuthorization(PHAuthorizationStatus status) {
    switch (status) {
    case PHAuthorizationStatus::Restricted:
    case PHAuthorizationStatus::Denied:
        DispatchQueue::main()->async([screen = sharedFrom(this)] { screen->showPhotoPermissionAlert(); });
        return;
    case PHAuthorizationStatus::Authorized:
        // A hop from the main thread onto the main queue would never return.
        if (DispatchQueue::isMainThread()) return fetchPhotos();
        DispatchQueue::main()->sync([screen = sharedFrom(this)] { screen->fetchPhotos(); });
        return;
    default: // not determined or limited: the grid stays empty
        return;
    }
}

void SelectImageScreen::showPhotoPermissionAlert() {
    PermissionAlert::present(*this, kNoAccessTitle, kNoAccessMessage);
}

void SelectImageScreen::fetchPhotos() {
    PHFetchOptions options;
    options.sortDescriptors = {NSSortDescriptor::sortDescriptorWithKey("creationDate", false)};
    arrOfImage = PHAsset::fetchAssetsWithMediaType(PHAssetMediaType::Image, &options);
    DispatchQueue::main()->async([screen = sharedFrom(this)] { screen->showFetchedPhotos(); });
}

void SelectImageScreen::showFetchedPhotos() {
    if (auto label = lblMsg.lock()) label->setHidden(arrOfImage->count() > 0);
    if (auto grid = collectionviewSelectImage.lock()) grid->reloadData();
}

int SelectImageScreen::numberOfItemsInSection(const std::shared_ptr<UICollectionView>&, int) {
    return int(arrOfImage->count());
}

std::shared_ptr<UICollectionViewCell>
SelectImageScreen::cellForItemAtIndexPath(const std::shared_ptr<UICollectionView>& collectionView,
                                          const NSIndexPath& indexPath) {
    auto cell = CollectionViewCell::dequeue(collectionView, "CollectionViewCellSelectImage", indexPath);
    const auto asset = arrOfImage->objectAtIndex(size_t(indexPath.item()));
    if (auto image = cell->ivImage.lock())
        image->setImage(CommonUtils::imageForAsset(asset, kThumbnailSide, kThumbnailSide));
    if (auto mark = cell->viewSelect.lock())
        mark->setHidden(selectedTool == kToolCartoon || !isChosen(asset));
    return cell;
}

CGSize SelectImageScreen::sizeForItemAtIndexPath(const std::shared_ptr<UICollectionView>& collectionView,
                                                 const std::shared_ptr<UICollectionViewFlowLayout>&,
                                                 const NSIndexPath&) {
    const CGFloat side = (collectionView->frame().size.width - kGridMargins) * 0.5;
    return CGSizeMake(side, side);
}

void SelectImageScreen::didSelectItemAtIndexPath(const std::shared_ptr<UICollectionView>&,
                                                 const NSIndexPath& indexPath) {
    handleAssetTap(indexPath);
}

void SelectImageScreen::handleAssetTap(const NSIndexPath& indexPath) {
    if (selectedTool == kToolCartoon) return openEditor(arrOfImage->objectAtIndex(size_t(indexPath.item())));
    toggleChoice(indexPath);
    updateDoneButton();
}

// The editor wants a picture: a photo that can't be read (gone, damaged, not a picture) says so
// and leaves the grid as it was.
void SelectImageScreen::openEditor(const std::shared_ptr<PHAsset>& asset) {
    auto image = fullSizeImage(asset);
    if (!image) return ProgressHUD::showInfo(kCannotOpenPhotoText);
    selectedImage = image;
    DispatchQueue::main()->async(
        [screen = sharedFrom(this)] { screen->performSegueWithIdentifier("segue_edit", nullptr); });
}

void SelectImageScreen::toggleChoice(const NSIndexPath& indexPath) {
    const auto asset = arrOfImage->objectAtIndex(size_t(indexPath.item()));
    const auto chosen = std::find_if(arrOfSelectedAsset.begin(), arrOfSelectedAsset.end(),
                                     [&](const auto& entry) { return entry->isEqual(asset); });
    if (chosen != arrOfSelectedAsset.end()) {
        arrOfSelectedAsset.erase(chosen);
    } else if (selectedTool == kToolCollage && arrOfSelectedAsset.size() == kMaxCollagePhotos) {
        return ProgressHUD::showInfo(kTooManyPhotosText);
    } else {
        arrOfSelectedAsset.push_back(asset);
    }
    if (auto grid = collectionviewSelectImage.lock()) grid->reloadItemsAtIndexPaths({indexPath});
}

bool SelectImageScreen::isChosen(const std::shared_ptr<PHAsset>& asset) const {
    return std::any_of(arrOfSelectedAsset.begin(), arrOfSelectedAsset.end(),
                       [&](const auto& entry) { return entry->isEqual(asset); });
}

void SelectImageScreen::updateDoneButton() {
    if (auto done = navigationItem()->rightBarButtonItem()) done->setEnabled(!arrOfSelectedAsset.empty());
}

void SelectImageScreen::btnDone(Id) {
    finishSelection();
}

void SelectImageScreen::btnBack(Id) {
    if (auto navigation = navigationController()) navigation->popViewControllerAnimated(true);
}

// The overlay stays up, and takes the taps, until the pictures are handed on: the chosen photos
// can't change while they load.
void SelectImageScreen::finishSelection() {
    ProgressHUD::show();
    // The pictures of an earlier done go first: two sets of full-size photos at once could take
    // a gigabyte.
    arrOfSelectedImages.clear();
    const int64_t tool = selectedTool;
    DispatchQueue::global(DispatchQoS::Background)
        ->async([screen = sharedFrom(this), tool, assets = arrOfSelectedAsset] {
            LoadedPhotos loaded;
            if (tool == kToolShape)
                loadShapeImages(assets, 0, loaded);
            else
                loadCollageImages(assets, 0, loaded);
            DispatchQueue::main()->async([screen, tool, loaded = std::move(loaded)]() mutable {
                screen->handOn(tool, std::move(loaded));
            });
        });
}

// A photo that gives no picture is left out; the others go on.
void SelectImageScreen::loadCollageImages(const std::vector<std::shared_ptr<PHAsset>>& assets,
                                          size_t position, LoadedPhotos& loaded) {
    for (size_t i = position; i < assets.size(); ++i) {
        if (auto image = fullSizeImage(assets[i]))
            loaded.images.push_back(std::move(image));
        else
            loaded.failed.push_back(assets[i]);
    }
}

// Never fails: a photo that gives no picture has the placeholder.
void SelectImageScreen::loadShapeImages(const std::vector<std::shared_ptr<PHAsset>>& assets, size_t position,
                                        LoadedPhotos& loaded) {
    for (size_t i = position; i < assets.size(); ++i)
        loaded.images.push_back(CommonUtils::imageForAsset(assets[i], kShapeImageSide, kShapeImageSide));
}

void SelectImageScreen::handOn(int64_t tool, LoadedPhotos loaded) {
    ProgressHUD::dismiss();
    arrOfSelectedImages = std::move(loaded.images);
    if (!loaded.failed.empty()) {
        // The chosen photos and the loaded pictures stay one for one.
        unchoose(loaded.failed);
        // A collage needs two pictures: with fewer, the user chooses again.
        if (arrOfSelectedImages.size() < 2) return ProgressHUD::showInfo(kCannotOpenPhotoText);
    }
    performSegueWithIdentifier(tool == kToolShape ? "segue_shape" : "segue_collage", nullptr);
}

void SelectImageScreen::unchoose(const std::vector<std::shared_ptr<PHAsset>>& assets) {
    std::erase_if(arrOfSelectedAsset, [&](const auto& chosen) {
        return std::any_of(assets.begin(), assets.end(),
                           [&](const auto& gone) { return gone->isEqual(chosen); });
    });
    updateDoneButton();
    if (auto grid = collectionviewSelectImage.lock()) grid->reloadData();
}

void SelectImageScreen::prepareForSegue(const std::shared_ptr<UIStoryboardSegue>& segue, Id) {
    const auto destination = segue->destinationViewController();
    if (segue->identifier() == "segue_edit") {
        if (auto editor = std::dynamic_pointer_cast<EditScreen>(destination))
            editor->selectedImage = selectedImage;
    } else if (segue->identifier() == "segue_collage") {
        if (auto collage = std::dynamic_pointer_cast<CollageScreen>(destination))
            collage->arrOfSelectedImages = arrOfSelectedImages;
    } else if (segue->identifier() == "segue_shape") {
        if (auto shape = std::dynamic_pointer_cast<ShapeScreen>(destination))
            shape->arrOfSelectedImages = arrOfSelectedImages;
    }
}
