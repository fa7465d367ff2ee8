#pragma once

#include "AppTestSupport.h"
#include "common/PreviewOpeningScreen.h"
#include "platform/ui/collection/UICollectionView.h"
#include "platform/ui/storyboard/UIStoryboard.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Frames agree up to the rounding of the view's centre-and-bounds bookkeeping.
::testing::AssertionResult rectsNear(const CGRect& actual, const CGRect& expected);

// The largest difference of one colour channel between two pictures of the same pixel size
// (none when the sizes differ).
std::optional<int> largestChannelDifference(const CGImage& a, const CGImage& b);
// Both pictures have bitmaps of the same pixel size and the same colours.
bool samePixels(const UIImage& a, const UIImage& b);

// The composition screens opened on the home screen's navigation stack with photos handed
// over as the photo picker hands them.
class ComposeTest : public AppTest {
protected:
    void TearDown() override;

    // Count photos of the shared test data, taken in turn.
    static std::vector<std::shared_ptr<UIImage>> photos(size_t count);
    // The same photos fitted into 75 x 75 pixels, as the picker hands them to the shape screen.
    static std::vector<std::shared_ptr<UIImage>> smallPhotos(size_t count);

    // Makes the storyboard scene, gives it the photos and pushes it from the home screen.
    template <class Screen>
    std::shared_ptr<Screen> open(const std::string& scene, std::vector<std::shared_ptr<UIImage>> images) {
        waitForHome();
        auto screen = std::dynamic_pointer_cast<Screen>(
            navigation()->topViewController()->storyboard()->instantiateViewControllerWithIdentifier(scene));
        if (!screen) return nullptr;
        screen->arrOfSelectedImages = std::move(images);
        navigation()->pushViewController(screen, true);
        settle();
        return screen;
    }

    // Taps item `row` of a collection view, scrolling it into view first.
    void tapItem(const std::shared_ptr<UICollectionView>& collectionView, int row);
    // The window's pixels where the view lies, as the screen draws them now (at its scale).
    std::shared_ptr<UIImage> windowPixelsOf(const UIView& view);
    // The saved work, decoded; null unless exactly one work exists.
    std::shared_ptr<UIImage> onlyWork() const;
    // The preview shows the editor's picture, and the one work saved holds it within JPEG's error.
    void expectPreviewedAndSaved(const std::shared_ptr<UIImage>& picture);
    // With the works folder replaced by a file, the save action shows the failure text; the
    // editor stays, with isFromHistory and previeImage as they were.
    void expectFailedSaveChangesNothing(const std::shared_ptr<PreviewOpeningScreen>& editor,
                                        const std::string& saveAction);
    // Back pops the editor and writes nothing.
    void expectBackStoresNothing(const std::shared_ptr<UIViewController>& editor);
    // Launches again with a bundle that lacks these resources.
    void launchWithout(const std::vector<std::string>& resources);
    // Writes the screen to $TOONBOOTH_SCREENSHOTS/<name>.png when that folder is set.
    void keepScreenshot(const std::string& name);
    // Copies the one saved work there as <name>.jpg.
    void keepWork(const std::string& name);

private:
    std::filesystem::path partialBundle_;
};
