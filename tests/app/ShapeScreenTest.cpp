#include "compose/ShapeScreen.h"

#include "ComposeTestSupport.h"

namespace {

class ShapeScreenTest : public ComposeTest {};

} // namespace

TEST_F(ShapeScreenTest, Looks) {
    auto screen = open<ShapeScreen>("Shape", smallPhotos(5));
    ASSERT_TRUE(screen);
    keepScreenshot("shape");
    tapItem(std::dynamic_pointer_cast<UICollectionView>(app->outlet("collectionviewSelectShape")), 7);
    keepScreenshot("shape-7");
}
