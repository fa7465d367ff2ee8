#pragma once

#include "platform/graphics/UIImage.h"
#include "platform/photos/PHAsset.h"
#include "platform/photos/PHFetchResult.h"
#include "platform/photos/PHPhotoLibrary.h"
#include "platform/ui/collection/UICollectionView.h"
#include "platform/ui/collection/UICollectionViewDataSource.h"
#include "platform/ui/collection/UICollectionViewDelegate.h"
#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/views/UILabel.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Picks photos of the library, as selectedTool says: one for the cartoon editor (a tap opens
// it), or several for a collage (at most nine) or for the shape tool, chosen by tapping and
// loaded behind the progress overlay when done.
class SelectImageScreen : public UIViewController,
                          public UICollectionViewDataSource,
                          public UICollectionViewDelegateFlowLayout {
public:
    static void registerWithStoryboard();

    // Every image of the library, newest first: the grid's items.
    std::shared_ptr<PHFetchResult> arrOfImage = std::make_shared<PHFetchResult>();
    // Collage and shape: the chosen photos in the order they were tapped.
    std::vector<std::shared_ptr<PHAsset>> arrOfSelectedAsset;
    // Collage and shape: their pictures, loaded by done, for the next screen.
    std::vector<std::shared_ptr<UIImage>> arrOfSelectedImages;
    // Cartoon: the tapped photo at full size, for the editor.
    std::shared_ptr<UIImage> selectedImage = UIImage::make();
    std::weak_ptr<UICollectionView> collectionviewSelectImage;
    std::weak_ptr<UILabel> lblMsg;

    void viewDidLoad() override;
    void btnDone(Id sender);
    void btnBack(Id sender);
    void prepareForSegue(const std::shared_ptr<UIStoryboardSegue>& segue, Id sender) override;

    // Runs on the queue the photo library answers on.
    void handlePhotoAuthorization(PHAuthorizationStatus status);

    int numberOfItemsInSection(const std::shared_ptr<UICollectionView>& collectionView, int section) override;
    std::shared_ptr<UICollectionViewCell>
    cellForItemAtIndexPath(const std::shared_ptr<UICollectionView>& collectionView,
                           const NSIndexPath& indexPath) override;
    CGSize sizeForItemAtIndexPath(const std::shared_ptr<UICollectionView>& collectionView,
                                  const std::shared_ptr<UICollectionViewFlowLayout>& layout,
                                  const NSIndexPath& indexPath) override;
    void didSelectItemAtIndexPath(const std::shared_ptr<UICollectionView>& collectionView,
                                  const NSIndexPath& indexPath) override;

private:
    void requestPhotoAccess();
    void showPhotoPermissionAlert();
    void fetchPhotos();
    void showFetchedPhotos();
    void handleAssetTap(const NSIndexPath& indexPath);
    void openEditor(const std::shared_ptr<PHAsset>& asset);
    void toggleChoice(const NSIndexPath& indexPath);
    bool isChosen(const std::shared_ptr<PHAsset>& asset) const;
    void updateDoneButton();
    // What a done loads: the pictures in tap order, and the photos that gave none.
    struct LoadedPhotos {
        std::vector<std::shared_ptr<UIImage>> images;
        std::vector<std::shared_ptr<PHAsset>> failed;
    };
    void finishSelection();
    // Background queue; each loads assets[position...] one after the other.
    static void loadCollageImages(const std::vector<std::shared_ptr<PHAsset>>& assets, size_t position,
                                  LoadedPhotos& loaded);
    static void loadShapeImages(const std::vector<std::shared_ptr<PHAsset>>& assets, size_t position,
                                LoadedPhotos& loaded);
    void handOn(int64_t tool, LoadedPhotos loaded);
    void unchoose(const std::vector<std::shared_ptr<PHAsset>>& assets);
};
