#include "compose/CollageScreen.h"

#include "common/CollectionViewCell.h"
#include "common/LibraryPicker.h"
#include "compose/SolidColorImage.h"
#include "compose/ZoomRotatePanImageView.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/foundation/SharedFromThis.h"
#include "platform/hud/ProgressHUD.h"
#include "platform/ui/storyboard/StoryboardRegistration.h"

#include <algorithm>
#include <random>
#include <string>

namespace {

std::string backgroundName(int row) {
    return "bg_" + std::to_string(row) + ".jpg";
}

} // namespace

void CollageScreen::registerWithStoryboard() {
    static const ScreenRegistration<CollageScreen> registration{
        "CollageScreen",
        {{"ivBG", &CollageScreen::ivBG},
         {"viewCollage", &CollageScreen::viewCollage},
         {"btnFrame", &CollageScreen::btnFrame},
         {"btnAdjust", &CollageScreen::btnAdjust},
         {"btnBG", &CollageScreen::btnBG},
         {"btnShuffle", &CollageScreen::btnShuffle},
         {"viewFrame", &CollageScreen::viewFrame},
         {"collectionviewFrame", &CollageScreen::collectionviewFrame},
         {"viewAdjust", &CollageScreen::viewAdjust},
         {"sliderLayout", &CollageScreen::sliderLayout},
         {"sliderCornerRadius", &CollageScreen::sliderCornerRadius},
         {"lblSpace", &CollageScreen::lblSpace},
         {"lblCornerRadius", &CollageScreen::lblCornerRadius},
         {"viewBG", &CollageScreen::viewBG},
         {"collectionviewBG", &CollageScreen::collectionviewBG},
         {"viewScreenshot", &CollageScreen::viewScreenshot}},
        {{"btnBack:", &CollageScreen::btnBack},
         {"btnSave:", &CollageScreen::btnSave},
         {"btnFrame:", &CollageScreen::btnFramePressed},
         {"btnAdjust:", &CollageScreen::btnAdjustPressed},
         {"btnBG:", &CollageScreen::btnBGPressed},
         {"bntShuffle:", &CollageScreen::bntShuffle},
         {"sliderCornerRadiusChanged:", &CollageScreen::sliderCornerRadiusChanged},
         {"sliderSpacingChanged:", &CollageScreen::sliderSpacingChanged}}};
}

CollageScreen::CollageScreen() : img(solidColorImage(UIColor::lightGrayColor(), CGSizeMake(1, 1))) {}

void CollageScreen::viewDidLoad() {
    UIViewController::viewDidLoad();
    if (auto slider = sliderLayout.lock()) {
        slider->setMinimumValue(0);
        slider->setMaximumValue(25);
        slider->setValue(2);
    }
    if (auto label = lblSpace.lock()) label->setText("2");
    if (auto slider = sliderCornerRadius.lock()) {
        slider->setMinimumValue(1);
        slider->setMaximumValue(100);
        slider->setValue(4);
    }
    if (auto label = lblCornerRadius.lock()) label->setText("4");
    DispatchQueue::main()->async(
        [screen = sharedFrom(this)] { screen->buildCombinations(int(screen->arrOfSelectedImages.size())); });
}

// MARK: Actions

void CollageScreen::btnSave(Id) {
    DispatchQueue::main()->asyncAfter(DispatchTime::now() + kSaveDelaySeconds,
                                      [screen = sharedFrom(this)] { screen->saveWorkImage(); });
}

void CollageScreen::btnFramePressed(Id) {
    showPanel(false, true, true);
}

void CollageScreen::btnAdjustPressed(Id) {
    showPanel(true, false, true);
}

void CollageScreen::btnBGPressed(Id) {
    showPanel(true, true, false);
}

void CollageScreen::bntShuffle(Id) {
    shuffleImages();
}

void CollageScreen::sliderCornerRadiusChanged(Id) {
    applySliderValue(sliderCornerRadius.lock(), cornerRadius, lblCornerRadius.lock());
}

void CollageScreen::sliderSpacingChanged(Id) {
    applySliderValue(sliderLayout.lock(), spacing, lblSpace.lock());
}

void CollageScreen::showPanel(bool hideFrame, bool hideAdjust, bool hideBG) {
    if (auto panel = viewFrame.lock()) panel->setHidden(hideFrame);
    if (auto panel = viewAdjust.lock()) panel->setHidden(hideAdjust);
    if (auto panel = viewBG.lock()) panel->setHidden(hideBG);
}

void CollageScreen::shuffleImages() {
    showPanel(true, true, true);
    std::random_device systemRandom;
    std::shuffle(arrOfSelectedImages.begin(), arrOfSelectedImages.end(), systemRandom);
    rebuildCollage();
}

void CollageScreen::applySliderValue(const std::shared_ptr<UISlider>& slider, int& field,
                                     const std::shared_ptr<UILabel>& label) {
    if (!slider) return;
    const int value = static_cast<int>(slider->value());
    if (value == field) return;
    field = value;
    if (label) label->setText(std::to_string(value));
    rebuildCollage();
}

void CollageScreen::rebuildCollage() {
    auto collage = viewCollage.lock();
    const CGRect frame = collage ? collage->frame() : CGRectZero;
    if (isColumnRow(selectedIndex))
        layoutColumns(frame);
    else
        layoutRows(frame);
}

// MARK: Saving

void CollageScreen::saveWorkImage() {
    auto screenshot = viewScreenshot.lock();
    if (!screenshot) return;
    screenshot->layer().setAllowsEdgeAntialiasing(true);
    saveSnapshotAndPreview(screenshot);
}

// MARK: The two collection views

int CollageScreen::numberOfItemsInSection(const std::shared_ptr<UICollectionView>& collectionView, int) {
    if (collectionView == collectionviewBG.lock()) return kBackgroundCount;
    return int(arrOfVerticalCombination.size() + arrOfHorizontalCombination.size());
}

std::shared_ptr<UICollectionViewCell>
CollageScreen::cellForItemAtIndexPath(const std::shared_ptr<UICollectionView>& collectionView,
                                      const NSIndexPath& indexPath) {
    const int row = indexPath.row();
    if (collectionView == collectionviewBG.lock()) {
        auto cell = CollectionViewCell::dequeue(collectionView, "CollectionViewCellBG", indexPath);
        if (auto imageView = cell ? cell->ivImage.lock() : nullptr)
            imageView->setImage(UIImage::imageNamed(backgroundName(row)));
        return cell;
    }
    auto cell = CollectionViewCell::dequeue(collectionView, "CollectionViewCellFrame", indexPath);
    if (!cell) return cell;
    const CGFloat side = collectionView->frame().size.height;
    const CGRect rect = CGRectMake(0, 0, side, side);
    if (auto imageView = cell->ivImage.lock())
        imageView->setImage(isColumnRow(row) ? columnsThumbnail(splitForRow(row), rect)
                                             : rowsThumbnail(splitForRow(row), rect));
    if (auto mark = cell->viewSelect.lock())
        mark->setBackgroundColor(row == selectedIndex ? UIColor::blackColor() : UIColor::whiteColor());
    return cell;
}

void CollageScreen::didSelectItemAtIndexPath(const std::shared_ptr<UICollectionView>& collectionView,
                                             const NSIndexPath& indexPath) {
    if (collectionView == collectionviewBG.lock()) return selectBackground(indexPath.row());
    selectLayout(indexPath.row());
}

CGSize CollageScreen::sizeForItemAtIndexPath(const std::shared_ptr<UICollectionView>& collectionView,
                                             const std::shared_ptr<UICollectionViewFlowLayout>&,
                                             const NSIndexPath&) {
    const CGFloat side = collectionView->frame().size.height - 4;
    return CGSizeMake(side, side);
}

CollageSplit CollageScreen::splitForRow(int row) const {
    const int columns = int(arrOfVerticalCombination.size());
    if (row < 0) return {};
    if (row < columns) return arrOfVerticalCombination[size_t(row)];
    if (row - columns < int(arrOfHorizontalCombination.size()))
        return arrOfHorizontalCombination[size_t(row - columns)];
    return {};
}

void CollageScreen::selectLayout(int row) {
    selectedIndex = row;
    arrOfCombination = splitForRow(row);
    rebuildCollage();
    if (auto chooser = collectionviewFrame.lock()) chooser->reloadData();
}

void CollageScreen::selectBackground(int row) {
    if (row > 0) {
        if (auto background = ivBG.lock()) background->setImage(UIImage::imageNamed(backgroundName(row)));
        return;
    }
    presentEditingLibraryPicker(*this, sharedFrom(this));
}

void CollageScreen::didFinishPickingMediaWithInfo(const std::shared_ptr<UIImagePickerController>&,
                                                  const UIImagePickerControllerInfo& info) {
    auto image = pickedImage(info, UIImagePickerControllerEditedImage);
    if (auto background = ivBG.lock(); background && image) background->setImage(image);
    dismissViewControllerAnimated(true);
}

void CollageScreen::imagePickerControllerDidCancel(const std::shared_ptr<UIImagePickerController>&) {
    dismissViewControllerAnimated(true);
}

// MARK: The layout engine

void CollageScreen::buildCombinations(int count) {
    DispatchQueue::global(DispatchQoS::Background)->async([screen = sharedFrom(this), count]() mutable {
        // Built here and handed over whole: the main queue never sees a list half filled.
        // The screen travels on to the main queue, so that it is never released here.
        std::vector<CollageSplit> splits = collageSplits(count);
        DispatchQueue::main()->async([screen = std::move(screen), splits = std::move(splits)] {
            screen->arrOfVerticalCombination = splits;
            screen->arrOfHorizontalCombination = splits;
            screen->applyFirstLayout();
        });
    });
}

void CollageScreen::applyFirstLayout() {
    if (!arrOfVerticalCombination.empty()) {
        arrOfCombination = arrOfVerticalCombination[size_t(selectedIndex)];
        auto collage = viewCollage.lock();
        layoutColumns(collage ? collage->frame() : CGRectZero);
    }
    ProgressHUD::dismiss();
    if (auto panel = viewFrame.lock()) panel->setHidden(false);
    if (auto chooser = collectionviewFrame.lock()) chooser->reloadData();
}

void CollageScreen::layoutColumns(const CGRect& frame) {
    layoutCells(frame, CollageAxis::Columns);
}

void CollageScreen::layoutRows(const CGRect& frame) {
    layoutCells(frame, CollageAxis::Rows);
}

void CollageScreen::layoutCells(const CGRect& frame, CollageAxis axis) {
    auto collage = viewCollage.lock();
    if (!collage) return;
    const auto old = collage->subviews();
    for (const auto& cell : old)
        cell->removeFromSuperview();
    const std::vector<CGRect> frames = collageCellFrames(arrOfCombination, frame.size, spacing, axis);
    for (size_t k = 0; k < frames.size() && k < arrOfSelectedImages.size(); ++k) {
        auto cell = UIView::make(frames[k]);
        cell->setClipsToBounds(true);
        cell->layer().setCornerRadius(cornerRadius);
        cell->setBackgroundColor(UIColor::blackColor());
        collage->addSubview(cell);
        auto imageView = ZoomRotatePanImageView::make(arrOfSelectedImages[k]);
        imageView->setContentMode(UIViewContentMode::ScaleAspectFill);
        imageView->setClipsToBounds(false);
        imageView->setFrame(CGRectMake(0, 0, frames[k].size.width, frames[k].size.height));
        cell->addSubview(imageView);
    }
}

std::shared_ptr<UIImage> CollageScreen::columnsThumbnail(const CollageSplit& split,
                                                         const CGRect& rect) const {
    return collageThumbnail(split, rect, CollageAxis::Columns, img);
}

std::shared_ptr<UIImage> CollageScreen::rowsThumbnail(const CollageSplit& split, const CGRect& rect) const {
    return collageThumbnail(split, rect, CollageAxis::Rows, img);
}
