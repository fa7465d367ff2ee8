#include "platform/picker/PhotoLibraryPickerView.h"

#include "platform/foundation/SharedFromThis.h"
#include "platform/graphics/UIImage.h"
#include "platform/photos/AssetImageLoader.h"
#include "platform/photos/PHAsset.h"
#include "platform/photos/PHFetchOptions.h"
#include "platform/photos/PHFetchResult.h"
#include "platform/photos/PHImageManager.h"
#include "platform/picker/PhotoCropView.h"
#include "platform/picker/PhotoLibraryGridView.h"
#include "platform/ui/controls/UIButton.h"

PhotoLibraryPickerView::PhotoLibraryPickerView(const CGRect& frame) : UIView(frame) {
    setBackgroundColor(UIColor::whiteColor());
}

std::shared_ptr<PhotoLibraryPickerView> PhotoLibraryPickerView::make(const CGRect& frame) {
    auto view = std::make_shared<PhotoLibraryPickerView>(frame);
    view->build();
    return view;
}

void PhotoLibraryPickerView::build() {
    grid_ = PhotoLibraryGridView::make(bounds());
    grid_->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
    addSubview(grid_);
    std::weak_ptr<PhotoLibraryPickerView> weak = sharedFrom(this);
    grid_->setPickHandler([weak](const std::shared_ptr<PHAsset>& asset) {
        if (auto view = weak.lock()) view->pick(asset);
    });
    grid_->cancelButton()->addTarget(
        nullptr,
        [weak](Id) {
            auto view = weak.lock();
            if (view && view->cancelHandler_) view->cancelHandler_();
        },
        "cancel", UIControlEventTouchUpInside);

    crop_ = PhotoCropView::make(bounds());
    crop_->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
    crop_->setHidden(true);
    addSubview(crop_);
    crop_->cancelButton()->addTarget(
        nullptr,
        [weak](Id) {
            if (auto view = weak.lock()) view->closeCrop();
        },
        "cancel", UIControlEventTouchUpInside);
    crop_->chooseButton()->addTarget(
        nullptr,
        [weak](Id) {
            auto view = weak.lock();
            if (!view || !view->crop_->photo() || !view->pickHandler_) return;
            view->pickHandler_(view->crop_->photo(), view->crop_->croppedPhoto());
        },
        "choose", UIControlEventTouchUpInside);
}

void PhotoLibraryPickerView::loadLibrary() {
    PHFetchOptions options;
    options.sortDescriptors = {NSSortDescriptor::sortDescriptorWithKey("creationDate", false)};
    grid_->setAssets(PHAsset::fetchAssetsWithMediaType(PHAssetMediaType::Image, &options));
}

std::shared_ptr<PhotoCropView> PhotoLibraryPickerView::cropView() const {
    return crop_->isHidden() ? nullptr : crop_;
}

// A photo that can't be read (gone, damaged, not a picture) is not picked: its cell shows no
// thumbnail either.
void PhotoLibraryPickerView::pick(const std::shared_ptr<PHAsset>& asset) {
    auto photo =
        AssetImageLoader::load(asset->filePath(), PHImageManagerMaximumSize, ImageFitMode::AspectFit);
    if (!photo || !photo->CGImage()) return;
    if (allowsEditing_) return showCrop(std::move(photo));
    if (pickHandler_) pickHandler_(photo, nullptr);
}

void PhotoLibraryPickerView::showCrop(std::shared_ptr<UIImage> photo) {
    crop_->setPhoto(std::move(photo));
    crop_->setHidden(false);
}

void PhotoLibraryPickerView::closeCrop() {
    crop_->setHidden(true);
    crop_->setPhoto(nullptr);
}
