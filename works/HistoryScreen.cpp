#include "works/HistoryScreen.h"

#include "app/Globals.h"
#include "common/CollectionViewCell.h"
#include "common/ShareSheet.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/foundation/FileManager.h"
#include "platform/foundation/NSStringNormalization.h"
#include "platform/foundation/SharedFromThis.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/storyboard/StoryboardRegistration.h"
#include "works/WorkFile.h"

#include <algorithm>
#include <iostream>
#include <utility>

namespace {

const char* const kCellIdentifier = "CollectionViewCellHistory";
// The row's width that is not cells: the section's insets and the gap between the two columns.
constexpr CGFloat kRowMargins = 36;

} // namespace

void HistoryScreen::registerWithStoryboard() {
    static const ScreenRegistration<HistoryScreen> registration{
        "HistoryScreen",
        {{"lblMsg", &HistoryScreen::lblMsg},
         {"collectionViewHistory", &HistoryScreen::collectionViewHistory}},
        {{"btnBack:", &HistoryScreen::btnBack}}};
}

void HistoryScreen::viewDidLoad() {
    UIViewController::viewDidLoad();
    loadSavedWorks();
}

void HistoryScreen::loadSavedWorks() {
    const auto folder = worksFolderPath();
    if (!folder) return; // no Documents folder: there is nothing to list
    // The list is built and sorted off the main queue and handed over whole.
    DispatchQueue::global(DispatchQoS::Default)
        ->async([screen = sharedFrom(this), folder = NSURL::fileURLWithPath(*folder)] {
            NSError error;
            const auto names = FileManager::defaultManager().contentsOfDirectoryAtPath(folder.path(), &error);
            if (!names) {
                std::cout << error.localizedDescription << std::endl;
                return;
            }
            DispatchQueue::main()->async([screen, works = sortedNewestFirst(folder, *names)]() mutable {
                screen->arrOfPhotoUrls = std::move(works);
                screen->showSavedWorks();
            });
        });
}

std::vector<NSURL> HistoryScreen::sortedNewestFirst(const NSURL& folder,
                                                    const std::vector<std::string>& names) {
    std::vector<std::pair<std::string, NSURL>> keyed;
    keyed.reserve(names.size());
    for (const std::string& name : names)
        keyed.emplace_back(precomposedStringWithCanonicalMapping(name),
                           folder.URLByAppendingPathComponent(name));
    // UTF-8 in byte order is text in the order of its code points; numbers are not read as numbers.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<NSURL> works;
    works.reserve(keyed.size());
    for (auto& entry : keyed)
        works.push_back(std::move(entry.second));
    return works;
}

void HistoryScreen::showSavedWorks() {
    if (auto label = lblMsg.lock()) label->setHidden(!arrOfPhotoUrls.empty());
    if (auto grid = collectionViewHistory.lock()) grid->reloadData();
}

int HistoryScreen::numberOfItemsInSection(const std::shared_ptr<UICollectionView>&, int) {
    return int(arrOfPhotoUrls.size());
}

std::shared_ptr<UICollectionViewCell>
HistoryScreen::cellForItemAtIndexPath(const std::shared_ptr<UICollectionView>& collectionView,
                                      const NSIndexPath& indexPath) {
    auto cell = CollectionViewCell::dequeue(collectionView, kCellIdentifier, indexPath);
    if (!cell) return nullptr;
    const int row = indexPath.row();
    if (auto image = cell->ivImage.lock()) image->setImage(workImage(row));
    for (const auto& [button, method, selector] :
         {std::tuple{cell->btnShare.lock(), &HistoryScreen::sharePress, "sharePress:"},
          std::tuple{cell->btnDelete.lock(), &HistoryScreen::deletePress, "deletePress:"}}) {
        if (!button) continue;
        button->setTag(row);
        // Again at every configuration of a reused cell: a pair registered twice still sends once.
        button->addTarget(sharedFrom(this), method, selector, UIControlEventTouchUpInside);
    }
    return cell;
}

void HistoryScreen::didSelectItemAtIndexPath(const std::shared_ptr<UICollectionView>&,
                                             const NSIndexPath& indexPath) {
    openSavedWork(indexPath);
}

CGSize HistoryScreen::sizeForItemAtIndexPath(const std::shared_ptr<UICollectionView>& collectionView,
                                             const std::shared_ptr<UICollectionViewFlowLayout>&,
                                             const NSIndexPath&) {
    const CGFloat side = (collectionView->frame().size.width - kRowMargins) * 0.5;
    return CGSizeMake(side, side);
}

void HistoryScreen::sharePress(Id sender) {
    if (auto button = std::dynamic_pointer_cast<UIButton>(sender)) shareWork(button);
}

void HistoryScreen::deletePress(Id sender) {
    if (auto button = std::dynamic_pointer_cast<UIButton>(sender)) confirmDelete(button);
}

std::shared_ptr<UIImage> HistoryScreen::workImage(int row) const {
    if (row < 0 || size_t(row) >= arrOfPhotoUrls.size()) return nullptr;
    return UIImage::imageWithContentsOfFile(arrOfPhotoUrls[size_t(row)].path());
}

void HistoryScreen::shareWork(const std::shared_ptr<UIButton>& button) {
    auto image = workImage(button->tag());
    if (image) presentShareSheet(*this, {image});
}

void HistoryScreen::openSavedWork(const NSIndexPath& indexPath) {
    isFromHistory = true;
    auto image = workImage(indexPath.row());
    if (!image) return;
    previeImage = image;
    isBackPress = false;
    navigateOn();
}

void HistoryScreen::confirmDelete(const std::shared_ptr<UIButton>& button) {
    auto alert = UIAlertController::alertControllerWithTitle("Are you sure?", "You want to delete this image",
                                                             UIAlertControllerStyle::Alert);
    alert->addAction(UIAlertAction::actionWithTitle(
        "Yes", UIAlertActionStyle::Default,
        [screen = sharedFrom(this), button](const std::shared_ptr<UIAlertAction>&) {
            screen->deleteWork(button);
        }));
    alert->addAction(UIAlertAction::actionWithTitle("No", UIAlertActionStyle::Default));
    presentViewController(alert, true);
}

void HistoryScreen::deleteWork(const std::shared_ptr<UIButton>& button) {
    const int row = button->tag();
    if (row < 0 || size_t(row) >= arrOfPhotoUrls.size()) return;
    // A work is one file: whatever else stands in the folder is not the gallery's to remove.
    if (!FileManager::defaultManager().removeFileAtPath(arrOfPhotoUrls[size_t(row)].path())) return;
    arrOfPhotoUrls.erase(arrOfPhotoUrls.begin() + row);
    showSavedWorks();
}
