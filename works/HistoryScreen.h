#pragma once

#include "common/PreviewOpeningScreen.h"
#include "platform/foundation/NSURL.h"
#include "platform/graphics/UIImage.h"
#include "platform/ui/collection/UICollectionView.h"
#include "platform/ui/collection/UICollectionViewDataSource.h"
#include "platform/ui/collection/UICollectionViewDelegate.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/views/UILabel.h"

#include <memory>
#include <vector>

// The gallery of saved works: the entries of the works folder, newest first by name, as a grid
// of two columns. A cell opens its work on the preview, shares it, or deletes it once the user
// has confirmed.
class HistoryScreen : public PreviewOpeningScreen,
                      public UICollectionViewDataSource,
                      public UICollectionViewDelegateFlowLayout {
public:
    static void registerWithStoryboard();

    // The works in display order: item i shows entry i. Written on the main queue only.
    std::vector<NSURL> arrOfPhotoUrls;
    std::weak_ptr<UILabel> lblMsg;
    std::weak_ptr<UICollectionView> collectionViewHistory;

    void viewDidLoad() override;
    void loadSavedWorks();

    int numberOfItemsInSection(const std::shared_ptr<UICollectionView>& collectionView, int section) override;
    std::shared_ptr<UICollectionViewCell>
    cellForItemAtIndexPath(const std::shared_ptr<UICollectionView>& collectionView,
                           const NSIndexPath& indexPath) override;
    void didSelectItemAtIndexPath(const std::shared_ptr<UICollectionView>& collectionView,
                                  const NSIndexPath& indexPath) override;
    CGSize sizeForItemAtIndexPath(const std::shared_ptr<UICollectionView>& collectionView,
                                  const std::shared_ptr<UICollectionViewFlowLayout>& layout,
                                  const NSIndexPath& indexPath) override;

    void sharePress(Id sender);
    void deletePress(Id sender);

    // The folder's entries in display order: by name as text, greatest first.
    static std::vector<NSURL> sortedNewestFirst(const NSURL& folder, const std::vector<std::string>& names);

private:
    void showSavedWorks();
    void openSavedWork(const NSIndexPath& indexPath);
    void shareWork(const std::shared_ptr<UIButton>& button);
    void confirmDelete(const std::shared_ptr<UIButton>& button);
    void deleteWork(const std::shared_ptr<UIButton>& button);
    // The picture of entry row; null when there is none or it doesn't decode.
    std::shared_ptr<UIImage> workImage(int row) const;
};
