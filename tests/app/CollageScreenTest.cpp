#include "compose/CollageScreen.h"

#include "ComposeTestSupport.h"
#include "compose/ZoomRotatePanImageView.h"

namespace {

class CollageScreenTest : public ComposeTest {
protected:
    std::shared_ptr<CollageScreen> openCollage(size_t count) {
        return open<CollageScreen>("Collage", photos(count));
    }
};

} // namespace

TEST_F(CollageScreenTest, ShowsEachPanel) {
    auto screen = openCollage(3);
    ASSERT_TRUE(screen);
    keepScreenshot("collage-layout");
    tapAction("btnAdjust:");
    keepScreenshot("collage-adjust");
    tapAction("btnBG:");
    keepScreenshot("collage-background");
}
