#pragma once

#include "common/EditorScreen.h"
#include "platform/graphics/UIImage.h"
#include "platform/photos/PHPhotoLibrary.h"
#include "platform/picker/UIImagePickerControllerDelegate.h"
#include "platform/ui/collection/UICollectionView.h"
#include "platform/ui/collection/UICollectionViewDataSource.h"
#include "platform/ui/collection/UICollectionViewDelegate.h"
#include "platform/ui/controls/UISlider.h"
#include "platform/ui/views/UIImageView.h"

#include <memory>
#include <vector>

// The blend tool: a first picture underneath, a second mixed over it by the opacity slider.
// Each picture is one of the stock images of its slot or a photo from the library; the two can
// be swapped, and what viewSS shows is saved as a work and opened on the preview.
class PhotoBlendScreen : public EditorScreen,
                         public UICollectionViewDataSource,
                         public UICollectionViewDelegateFlowLayout,
                         public UIImagePickerControllerDelegate {
public:
    // A choice list: row 0 leads to the library, rows 1 to 14 are the slot's stock images; an
    // entry is null when its resource is missing.
    using ImageList = std::vector<std::shared_ptr<UIImage>>;

    static void registerWithStoryboard();

    PhotoBlendScreen();

    // The first picture, underneath, and the second, mixed over it. Never null.
    std::shared_ptr<UIImage> selectedImage;
    std::shared_ptr<UIImage> selectedBlendImage;
    // Which slot the choice panel fills: the first picture when true. Set as the panel opens.
    bool changeFirstImage = false;
    // What the choice panel shows: one of the two lists below.
    ImageList arrOfImages;
    const ImageList arrOfFirstImages;
    const ImageList arrOfSecondImages;

    std::weak_ptr<UIImageView> ivBlend;
    std::weak_ptr<UIView> viewSS;
    std::weak_ptr<UISlider> sliderOpacity;
    std::weak_ptr<UIImageView> ivFirstImage;
    std::weak_ptr<UIImageView> ivSecondImage;
    std::weak_ptr<UICollectionView> collectionviewChangeImage;
    std::weak_ptr<UIView> viewChangeImage;

    void viewDidLoad() override;
    void btnDone(Id sender);
    void btnSwapImages(Id sender);
    void btnClose(Id sender);
    void btnChangeFirstImage(Id sender);
    void btnChangeSecondImage(Id sender);
    void opacityChangeEvent(Id sender);

    int numberOfItemsInSection(const std::shared_ptr<UICollectionView>& collectionView, int section) override;
    std::shared_ptr<UICollectionViewCell>
    cellForItemAtIndexPath(const std::shared_ptr<UICollectionView>& collectionView,
                           const NSIndexPath& indexPath) override;
    void didSelectItemAtIndexPath(const std::shared_ptr<UICollectionView>& collectionView,
                                  const NSIndexPath& indexPath) override;
    CGSize sizeForItemAtIndexPath(const std::shared_ptr<UICollectionView>& collectionView,
                                  const std::shared_ptr<UICollectionViewFlowLayout>& layout,
                                  const NSIndexPath& indexPath) override;

    void didFinishPickingMediaWithInfo(const std::shared_ptr<UIImagePickerController>& picker,
                                       const UIImagePickerControllerInfo& info) override;
    void imagePickerControllerDidCancel(const std::shared_ptr<UIImagePickerController>& picker) override;

private:
    void renderBlend(float amount);
    void renderWithSliderValue();
    void showInputImages();
    void showChangeImagePanel(bool firstSlot);
    void hideChangeImagePanel();
    bool isCurrentPicture(const std::shared_ptr<UIImage>& image) const;
    void putIntoOpenSlot(std::shared_ptr<UIImage> image);
    void handlePhotoAuthorization(PHAuthorizationStatus status);
    void openPhotoPicker();
    void resizePickedImage(const std::shared_ptr<UIImage>& image);
    void showPhotoPermissionAlert();
    void saveWorkImage();
};
