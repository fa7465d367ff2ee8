#include "ComposeTestSupport.h"

#include "platform/graphics/UIGraphics.h"
#include "platform/ui/collection/UICollectionViewCell.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

::testing::AssertionResult rectsNear(const CGRect& actual, const CGRect& expected) {
    const double values[] = {actual.origin.x - expected.origin.x, actual.origin.y - expected.origin.y,
                             actual.size.width - expected.size.width,
                             actual.size.height - expected.size.height};
    if (std::all_of(std::begin(values), std::end(values), [](double d) { return std::abs(d) < 1e-9; }))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.origin.x << ", " << actual.origin.y << ", " << actual.size.width << ", "
           << actual.size.height << ") is not (" << expected.origin.x << ", " << expected.origin.y << ", "
           << expected.size.width << ", " << expected.size.height << ")";
}

std::vector<std::shared_ptr<UIImage>> ComposeTest::photos(size_t count) {
    std::vector<std::shared_ptr<UIImage>> images;
    for (size_t i = 0; i < count; ++i)
        images.push_back(sharedPhoto((i % 2 ? "Portrait_" : "Landscape_") + std::to_string(i % 9) + ".jpg"));
    return images;
}

std::vector<std::shared_ptr<UIImage>> ComposeTest::smallPhotos(size_t count) {
    std::vector<std::shared_ptr<UIImage>> images;
    for (const auto& photo : photos(count)) {
        const CGSize size = photo->size();
        const CGFloat fit = 75 / std::max(size.width, size.height);
        const CGSize small = CGSizeMake(std::round(size.width * fit), std::round(size.height * fit));
        UIGraphicsBeginImageContextWithOptions(small, true, 1);
        photo->drawInRect(CGRectMake(0, 0, small.width, small.height));
        images.push_back(UIGraphicsGetImageFromCurrentImageContext());
        UIGraphicsEndImageContext();
    }
    return images;
}

void ComposeTest::tapItem(const std::shared_ptr<UICollectionView>& collectionView, int row) {
    ASSERT_TRUE(collectionView);
    const NSIndexPath indexPath = NSIndexPath::indexPathForItem(row, 0);
    collectionView->scrollToItemAtIndexPath(indexPath, UICollectionViewScrollPosition::CenteredHorizontally,
                                            false);
    app->runUntilIdle();
    auto cell = collectionView->cellForItemAtIndexPath(indexPath);
    ASSERT_TRUE(cell) << "item " << row << " is not in view";
    app->tap(cell);
    app->runUntilIdle();
}

void ComposeTest::keepScreenshot(const std::string& name) {
    const char* folder = std::getenv("TOONBOOTH_SCREENSHOTS");
    if (!folder || !*folder) return;
    settle();
    EXPECT_TRUE(app->screenshotPNG(std::string(folder) + "/" + name + ".png"));
}
