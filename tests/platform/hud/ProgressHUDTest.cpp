#include "platform/hud/ProgressHUD.h"

#include "platform/dispatch/Clock.h"
#include "platform/dispatch/MainLoop.h"
#include "platform/hud/ProgressHUDView.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/app/UIWindow.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace {

using namespace std::chrono_literals;

class ProgressHUDTest : public ::testing::Test {
protected:
    // A fresh application (so a fresh overlay, defaults included) with a white key window.
    void SetUp() override {
        clock = std::make_shared<ManualClock>();
        DispatchClock::install(clock);
        UIApplication::setSharedApplication(application);
        window = UIWindow::make();
        window->setBackgroundColor(UIColor::whiteColor());
        window->makeKeyAndVisible();
        ProgressHUD::setDefaultStyle(ProgressHUDStyle::Dark);
        ProgressHUD::setDefaultMaskType(ProgressHUDMaskType::Gradient);
        ProgressHUD::setMinimumDismissTimeInterval(3.0);
    }
    // Queued timers are on the manual clock, which goes now.
    void TearDown() override {
        DispatchMainLoop::discardPendingForTesting();
        DispatchClock::install(nullptr);
    }

    void advance(std::chrono::milliseconds delta) {
        clock->advance(delta);
        DispatchMainLoop::drainReady();
    }

    std::shared_ptr<ProgressHUDView> overlay() const {
        for (const auto& view : window->subviews())
            if (auto hud = std::dynamic_pointer_cast<ProgressHUDView>(view)) return hud;
        return nullptr;
    }

    std::shared_ptr<ManualClock> clock;
    std::shared_ptr<UIApplication> application = std::make_shared<UIApplication>();
    std::shared_ptr<UIWindow> window;
};

TEST_F(ProgressHUDTest, TextsStayAtLeastTheMinimumThenGo) {
    struct Case {
        std::string text;
        std::chrono::milliseconds stillUp, gone;
    } cases[] = {
        {"Error while process", 2990ms, 3010ms},
        // Long texts stay for their reading time, which is capped.
        {std::string(200, 'x'), 4990ms, 5010ms},
    };
    for (const auto& c : cases) {
        ProgressHUD::showError(c.text);
        EXPECT_EQ(ProgressHUD::mode(), ProgressHUDMode::Error);
        EXPECT_EQ(ProgressHUD::text(), c.text);
        ASSERT_TRUE(overlay());
        advance(c.stillUp);
        EXPECT_EQ(ProgressHUD::mode(), ProgressHUDMode::Error) << c.text;
        advance(c.gone - c.stillUp);
        EXPECT_EQ(ProgressHUD::mode(), ProgressHUDMode::Hidden) << c.text;
        EXPECT_FALSE(overlay()) << "the view leaves the window";
    }
}

TEST_F(ProgressHUDTest, ReadingTimeGrowsWithTheText) {
    ProgressHUD::setMinimumDismissTimeInterval(0);
    EXPECT_LT(ProgressHUD::displayDurationForText("OK"),
              ProgressHUD::displayDurationForText("Capture image again!"));
    // Characters, not bytes: a curly quote is one.
    EXPECT_DOUBLE_EQ(ProgressHUD::displayDurationForText("\u201C"), ProgressHUD::displayDurationForText("x"));
    ProgressHUD::setMinimumDismissTimeInterval(3.0);
    EXPECT_DOUBLE_EQ(ProgressHUD::displayDurationForText("OK"), 3.0);
}

TEST_F(ProgressHUDTest, ALaterShowReplacesTheText) {
    ProgressHUD::showInfo("Saved");
    advance(1000ms);
    ProgressHUD::show();
    EXPECT_EQ(ProgressHUD::mode(), ProgressHUDMode::Spinner);
    EXPECT_EQ(ProgressHUD::text(), "");
    // The text's timer must not take the spinner away.
    advance(10s);
    EXPECT_EQ(ProgressHUD::mode(), ProgressHUDMode::Spinner);
    ProgressHUD::showError("Error while process");
    EXPECT_EQ(ProgressHUD::mode(), ProgressHUDMode::Error);
    advance(3100ms);
    EXPECT_EQ(ProgressHUD::mode(), ProgressHUDMode::Hidden);
}

TEST_F(ProgressHUDTest, DismissIsHarmlessAndStopsTheTimers) {
    ProgressHUD::dismiss();
    EXPECT_EQ(ProgressHUD::mode(), ProgressHUDMode::Hidden);
    ProgressHUD::showError("first");
    advance(2000ms);
    ProgressHUD::dismiss();
    ProgressHUD::showError("second");
    // The first text's timer fires at 3 s; the second must stay until 5 s.
    advance(2000ms);
    EXPECT_EQ(ProgressHUD::text(), "second");
    advance(1100ms);
    EXPECT_EQ(ProgressHUD::mode(), ProgressHUDMode::Hidden);
}

TEST_F(ProgressHUDTest, GradientMaskTakesEveryTouch) {
    auto beneath = UIView::make(CGRectMake(0, 0, 100, 100));
    window->addSubview(beneath);
    const CGPoint corner{10, 10};
    ProgressHUD::show();
    EXPECT_EQ(window->hitTest(corner, nullptr), overlay());
    ProgressHUD::dismiss();
    EXPECT_EQ(window->hitTest(corner, nullptr), beneath);

    ProgressHUD::setDefaultMaskType(ProgressHUDMaskType::None);
    ProgressHUD::show();
    EXPECT_TRUE(overlay());
    EXPECT_EQ(window->hitTest(corner, nullptr), beneath) << "without a mask touches pass";
}

TEST_F(ProgressHUDTest, StaysOnTopOfLaterViews) {
    ProgressHUD::show();
    window->addSubview(UIView::make(window->bounds()));
    ProgressHUD::showInfo("again");
    EXPECT_EQ(window->subviews().back(), overlay());
}

TEST_F(ProgressHUDTest, CallsFromOtherThreadsReachTheMainQueue) {
    std::thread([] { ProgressHUD::showInfo("from elsewhere"); }).join();
    EXPECT_EQ(ProgressHUD::mode(), ProgressHUDMode::Hidden);
    DispatchMainLoop::drainReady();
    EXPECT_EQ(ProgressHUD::mode(), ProgressHUDMode::Info);
    EXPECT_EQ(ProgressHUD::text(), "from elsewhere");
}

// Drawn over a white window: a dark card in the middle, light text on it, a dimmed edge.
TEST_F(ProgressHUDTest, DrawsADarkCardOverADimmedScreen) {
    ProgressHUD::showError("Something wemt wrong.\n Try again later.");
    auto hud = overlay();
    ASSERT_TRUE(hud);
    const CGRect card = hud->cardRect();
    EXPECT_GT(card.size.height, 100) << "two lines of text under the mark";

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 390, 844);
    cairo_t* cr = cairo_create(surface);
    window->renderInCairo(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    auto green = [&](double x, double y) {
        const uint8_t* row = cairo_image_surface_get_data(surface) +
                             static_cast<int>(y) * cairo_image_surface_get_stride(surface);
        return static_cast<int>(row[static_cast<int>(x) * 4 + 1]);
    };
    EXPECT_LT(green(card.origin.x + 4, CGRectGetMidY(card)), 60) << "dark card";
    EXPECT_LT(green(2, 2), 140) << "dimmed corner";
    EXPECT_GT(green(CGRectGetMidX(card), card.origin.y - 4), 200) << "clear around the card";
    int lightPixels = 0;
    for (double y = CGRectGetMidY(card); y < CGRectGetMaxY(card); ++y)
        for (double x = card.origin.x; x < CGRectGetMaxX(card); ++x)
            lightPixels += green(x, y) > 200;
    EXPECT_GT(lightPixels, 50) << "the text";
    cairo_surface_destroy(surface);
}

} // namespace
