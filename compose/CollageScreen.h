#pragma once

#include "common/EditorScreen.h"
#include "compose/CollageLayout.h"
#include "platform/picker/UIImagePickerController.h"
#include "platform/picker/UIImagePickerControllerDelegate.h"
#include "platform/ui/collection/UICollectionView.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UISlider.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"

#include <memory>
#include <vector>

// The collage editor: the chosen photos laid out in columns or rows over a background, each
// framed by hand in its cell. Three panels (layouts, spacing and corner radius, backgrounds),
// a shuffle, and a save of the whole collage area as a work.
class CollageScreen : public EditorScreen,
                      public UICollectionViewDataSource,
                      public UICollectionViewDelegateFlowLayout,
                      public UIImagePickerControllerDelegate {
public:
    static void registerWithStoryboard();

    // The photos in the order the picker delivered them; the shuffle reorders them.
    std::vector<std::shared_ptr<UIImage>> arrOfSelectedImages;
    // The chooser row on show: column layouts first, then row layouts.
    int selectedIndex = 0;
    CollageSplit arrOfCombination;
    std::vector<CollageSplit> arrOfVerticalCombination;
    std::vector<CollageSplit> arrOfHorizontalCombination;
    int spacing = 2;
    int cornerRadius = 4;
    // The filling of every chooser thumbnail's cells.
    const std::shared_ptr<UIImage> img;

    std::weak_ptr<UIImageView> ivBG;
    std::weak_ptr<UIView> viewCollage;
    std::weak_ptr<UIButton> btnFrame;
    std::weak_ptr<UIButton> btnAdjust;
    std::weak_ptr<UIButton> btnBG;
    std::weak_ptr<UIButton> btnShuffle;
    std::weak_ptr<UIView> viewFrame;
    std::weak_ptr<UICollectionView> collectionviewFrame;
    std::weak_ptr<UIView> viewAdjust;
    std::weak_ptr<UISlider> sliderLayout;
    std::weak_ptr<UISlider> sliderCornerRadius;
    std::weak_ptr<UILabel> lblSpace;
    std::weak_ptr<UILabel> lblCornerRadius;
    std::weak_ptr<UIView> viewBG;
    std::weak_ptr<UICollectionView> collectionviewBG;
    std::weak_ptr<UIView> viewScreenshot;

    CollageScreen();

    void viewDidLoad() override;
    void btnSave(Id sender);
    // The selectors "btnFrame:", "btnAdjust:" and "btnBG:"; the plain names are the outlets'.
    void btnFramePressed(Id sender);
    void btnAdjustPressed(Id sender);
    void btnBGPressed(Id sender);
    void bntShuffle(Id sender);
    void sliderCornerRadiusChanged(Id sender);
    void sliderSpacingChanged(Id sender);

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

    // The layout engine, on the state above.
    // Lists the splits for count photos off the main queue, then shows the first.
    void buildCombinations(int count);
    void applyFirstLayout();
    void layoutColumns(const CGRect& frame);
    void layoutRows(const CGRect& frame);
    std::shared_ptr<UIImage> columnsThumbnail(const CollageSplit& split, const CGRect& rect) const;
    std::shared_ptr<UIImage> rowsThumbnail(const CollageSplit& split, const CGRect& rect) const;

    // What the save does 0.2 s after the tap.
    static constexpr double kSaveDelaySeconds = 0.2;
    static constexpr int kBackgroundCount = 35;

private:
    void showPanel(bool hideFrame, bool hideAdjust, bool hideBG);
    void shuffleImages();
    void applySliderValue(const std::shared_ptr<UISlider>& slider, int& field,
                          const std::shared_ptr<UILabel>& label);
    void rebuildCollage();
    void layoutCells(const CGRect& frame, CollageAxis axis);
    void saveWorkImage();
    void selectLayout(int row);
    void selectBackground(int row);
    CollageSplit splitForRow(int row) const;
    bool isColumnRow(int row) const { return row < int(arrOfVerticalCombination.size()); }
};
