// The screens as laid out in the window: content from right under the navigation bar to the
// window's edges, nothing under the bar, and the home cards evenly spaced.

#include "AppTestSupport.h"
#include "platform/ui/app/UIWindow.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controls/UIButton.h"

#include <algorithm>
#include <map>

namespace {

class ScreenLayoutTest : public AppTest {
protected:
    // The top screen's own views, in window points.
    std::vector<std::pair<std::shared_ptr<UIView>, CGRect>> contentFrames() const {
        std::vector<std::pair<std::shared_ptr<UIView>, CGRect>> frames;
        for (const auto& view : app->topViewController()->view()->subviews())
            if (!view->isHidden())
                frames.emplace_back(view, view->convertRectToView(view->bounds(), nullptr));
        return frames;
    }

    CGFloat barBottom() const {
        auto bar = navigation()->navigationBar();
        return CGRectGetMaxY(bar->convertRectToView(bar->bounds(), nullptr));
    }

    // Nothing above the bar's bottom, nothing off the window; the editor's and the preview's
    // picture starts right under the bar and their toolbar reaches the window's foot.
    void expectUnderTheBar(const std::string& screen) {
        SCOPED_TRACE(screen);
        const CGRect window = app->window()->bounds();
        EXPECT_EQ(barBottom(), UINavigationBar::kBarHeight);
        CGFloat top = CGRectGetMaxY(window), bottom = 0;
        for (const auto& [view, frame] : contentFrames()) {
            SCOPED_TRACE(view->accessibilityIdentifier());
            EXPECT_GE(CGRectGetMinY(frame), barBottom());
            EXPECT_GE(CGRectGetMinX(frame), CGRectGetMinX(window));
            EXPECT_LE(CGRectGetMaxX(frame), CGRectGetMaxX(window));
            EXPECT_LE(CGRectGetMaxY(frame), CGRectGetMaxY(window));
            top = std::min(top, CGRectGetMinY(frame));
            bottom = std::max(bottom, CGRectGetMaxY(frame));
        }
        if (screen == "home") return; // its cards keep margins: see HomeCardsAreEvenlySpaced
        EXPECT_EQ(top, barBottom()) << "a strip between the bar and the picture";
        EXPECT_EQ(bottom, CGRectGetMaxY(window)) << "a strip under the toolbar";
    }
};

TEST_F(ScreenLayoutTest, ScreensStartRightUnderTheBar) {
    waitForHome();
    expectUnderTheBar("home");
    ASSERT_TRUE(openEditorFromCamera());
    expectUnderTheBar("edit");
    tapAction("btnDone:");
    settle();
    ASSERT_TRUE(previewScreen());
    expectUnderTheBar("preview");
    tapAction("btnHome:");
    settle();
    tapAction("btnBlendImage:");
    settle();
    expectUnderTheBar("blend");
}

// The margins to the bar and the window's edges and the gaps between the cards, enabled or not.
TEST_F(ScreenLayoutTest, HomeCardsAreEvenlySpaced) {
    waitForHome();
    std::map<CGFloat, std::vector<CGRect>> rows; // by top edge
    for (const auto& [view, frame] : contentFrames())
        if (std::dynamic_pointer_cast<UIButton>(view)) rows[CGRectGetMinY(frame)].push_back(frame);
    ASSERT_EQ(rows.size(), 4u) << "the camera, then three rows of two";
    const CGRect window = app->window()->bounds();
    std::vector<CGFloat> gaps;
    CGFloat above = barBottom();
    for (auto& [top, cards] : rows) {
        std::sort(cards.begin(), cards.end(), [](auto& a, auto& b) { return a.origin.x < b.origin.x; });
        gaps.push_back(top - above);
        CGFloat left = 0;
        for (const auto& card : cards) {
            EXPECT_EQ(CGRectGetMaxY(card), CGRectGetMaxY(cards.front())) << "a row's cards are equally tall";
            gaps.push_back(CGRectGetMinX(card) - left);
            left = CGRectGetMaxX(card);
        }
        gaps.push_back(CGRectGetMaxX(window) - left);
        above = CGRectGetMaxY(cards.front());
    }
    gaps.push_back(CGRectGetMaxY(window) - above);
    for (CGFloat gap : gaps)
        EXPECT_EQ(gap, gaps.front());
}

} // namespace
