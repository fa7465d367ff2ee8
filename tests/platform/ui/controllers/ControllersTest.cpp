#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "tests/platform/ui/support/ControllersTestSupport.h"

using namespace controllertest;

namespace {

class NavigationTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        navigation_ = showInitialController();
        home_ = std::dynamic_pointer_cast<TestHomeScreen>(navigation_->topViewController());
        events().clear();
    }
    void TearDown() override {
        home_.reset();
        navigation_.reset();
        ControllerTest::TearDown();
    }

    std::shared_ptr<TestDetailScreen> pushDetail() {
        home_->performSegueWithIdentifier("segue_detail", nullptr);
        home_->destinations.clear(); // only the navigation controller holds it now
        advance(UINavigationController::kSlideSeconds + 0.1);
        return std::dynamic_pointer_cast<TestDetailScreen>(navigation_->topViewController());
    }

    std::shared_ptr<UINavigationController> navigation_;
    std::shared_ptr<TestHomeScreen> home_;
};

TEST_F(NavigationTest, RootAppearsWhenInstalled) {
    auto navigation =
        std::dynamic_pointer_cast<UINavigationController>(storyboard_->instantiateInitialViewController());
    events().clear();
    navigation->installAsRootOf(root_);
    EXPECT_EQ(events(),
              (std::vector<std::string>{"Home.viewDidLoad", "Home.viewWillAppear", "Home.viewDidAppear"}));
    EXPECT_EQ(navigation->view()->superview(), root_);
}

TEST_F(NavigationTest, SeguePreparesANewDestinationThenPushesIt) {
    auto sender = UIView::make();
    home_->performSegueWithIdentifier("segue_detail", sender);
    ASSERT_EQ(home_->destinations.size(), 1u);
    auto detail = std::dynamic_pointer_cast<TestDetailScreen>(home_->destinations[0]);
    ASSERT_TRUE(detail);
    EXPECT_EQ(home_->preparedSenders[0], sender);
    EXPECT_EQ(detail->messageAtLoad, "prepared 1"); // prepared before its view loaded
    EXPECT_EQ(navigation_->topViewController(), detail);
    EXPECT_EQ(detail->navigationController(), navigation_);
    EXPECT_EQ(events(), (std::vector<std::string>{"Home.prepareForSegue segue_detail", "Detail.viewDidLoad",
                                                  "Home.viewWillDisappear", "Detail.viewWillAppear"}));
    advance(UINavigationController::kSlideSeconds + 0.1);
    EXPECT_EQ(events().back(), "Detail.viewDidAppear");
    EXPECT_FALSE(home_->view()->superview()); // the covered screen leaves the tree

    navigation_->popViewControllerAnimated(false);
    home_->performSegueWithIdentifier("segue_detail", nullptr);
    ASSERT_EQ(home_->destinations.size(), 2u);
    EXPECT_NE(home_->destinations[1], detail);
}

TEST_F(NavigationTest, PushSlidesInFromTheRight) {
    home_->performSegueWithIdentifier("segue_detail", nullptr);
    auto detailView = navigation_->topViewController()->view();
    EXPECT_TRUE(navigation_->isTransitioning());
    advance(UINavigationController::kSlideSeconds / 2);
    CGFloat x = detailView->presentationValues().center.x;
    EXPECT_GT(x, 195);
    EXPECT_LT(x, 195 + 390);
    EXPECT_EQ(home_->view()->superview(), detailView->superview()); // both show during the slide
    advance(UINavigationController::kSlideSeconds);
    EXPECT_FALSE(navigation_->isTransitioning());
    EXPECT_DOUBLE_EQ(detailView->presentationValues().center.x, 195);
}

TEST_F(NavigationTest, PoppedControllersAreReleased) {
    std::weak_ptr<TestDetailScreen> weak = pushDetail();
    ASSERT_FALSE(weak.expired());
    auto popped = navigation_->popViewControllerAnimated(true);
    EXPECT_EQ(popped, weak.lock());
    popped.reset();
    EXPECT_EQ(navigation_->viewControllers().size(), 1u);
    advance(UINavigationController::kSlideSeconds + 0.1);
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(events().back(), "Home.viewDidAppear");
}

TEST_F(NavigationTest, PopToControllerRemovesEveryScreenAboveIt) {
    auto first = pushDetail();
    first->performSegueWithIdentifier("segue_detail", nullptr);
    advance(UINavigationController::kSlideSeconds + 0.1);
    ASSERT_EQ(navigation_->viewControllers().size(), 3u);
    home_->destinations.clear();
    std::weak_ptr<UIViewController> weakFirst = first, weakSecond = navigation_->topViewController();
    first.reset();
    events().clear();

    auto removed = navigation_->popToViewController(home_, true);
    EXPECT_EQ(removed.size(), 2u);
    removed.clear();
    advance(UINavigationController::kSlideSeconds + 0.1);
    EXPECT_EQ(navigation_->viewControllers(), std::vector<std::shared_ptr<UIViewController>>{home_});
    EXPECT_TRUE(weakFirst.expired());
    EXPECT_TRUE(weakSecond.expired());
    // Only the screen that was showing disappears; the one below it never appeared.
    EXPECT_EQ(events(), (std::vector<std::string>{"Detail.viewWillDisappear", "Home.viewWillAppear",
                                                  "Detail.viewDidDisappear", "Home.viewDidAppear"}));
}

TEST_F(NavigationTest, PopsThatCannotHappenDoNothing) {
    EXPECT_EQ(navigation_->popViewControllerAnimated(true), nullptr);
    EXPECT_TRUE(navigation_->popToViewController(home_, true).empty());
    auto stranger = storyboard_->instantiateViewControllerWithIdentifier("Detail");
    EXPECT_TRUE(navigation_->popToViewController(stranger, true).empty());
    EXPECT_EQ(navigation_->viewControllers().size(), 1u);
}

TEST_F(NavigationTest, PushDuringASlideFinishesTheRunningOne) {
    home_->performSegueWithIdentifier("segue_detail", nullptr);
    auto first = navigation_->topViewController();
    first->performSegueWithIdentifier("segue_detail", nullptr);
    ASSERT_EQ(navigation_->viewControllers().size(), 3u);
    EXPECT_FALSE(home_->view()->superview()); // the first slide ended at once
    EXPECT_TRUE(first->view()->superview());  // and the second one runs
    advance(UINavigationController::kSlideSeconds + 0.1);
    EXPECT_FALSE(navigation_->isTransitioning());
    EXPECT_EQ(navigation_->topViewController()->view()->frame(), CGRectMake(0, 0, 390, 844));
}

TEST_F(NavigationTest, TouchesAreIgnoredDuringASlide) {
    home_->performSegueWithIdentifier("segue_detail", nullptr);
    auto detail = std::dynamic_pointer_cast<TestDetailScreen>(navigation_->topViewController());
    tap(CGPointMake(30, 22)); // where the Back item sits
    EXPECT_EQ(detail->backTaps, 0);
    advance(UINavigationController::kSlideSeconds + 0.1);
    tap(CGPointMake(30, 22));
    EXPECT_EQ(detail->backTaps, 1);
}

TEST_F(NavigationTest, BarShowsTheTopItemWithoutABackButtonOfItsOwn) {
    auto bar = navigation_->navigationBar();
    EXPECT_EQ(bar->titleText(), "Home");
    EXPECT_TRUE(bar->leftItemButton()->isHidden());
    EXPECT_TRUE(bar->rightItemButton()->isHidden());

    auto detail = pushDetail();
    EXPECT_EQ(bar->titleText(), "Detail");
    EXPECT_FALSE(bar->leftItemButton()->isHidden());
    EXPECT_EQ(bar->leftItemButton()->titleForState(UIControlStateNormal), "Back");
    EXPECT_FALSE(bar->rightItemButton()->isEnabled());

    navigation_->popViewControllerAnimated(false);
    runMainQueue();
    EXPECT_EQ(bar->titleText(), "Home");
    EXPECT_TRUE(bar->leftItemButton()->isHidden());
}

TEST_F(NavigationTest, BarItemChangesShowAtOnce) {
    auto detail = pushDetail();
    auto bar = navigation_->navigationBar();
    auto left = detail->navigationItem()->leftBarButtonItem();
    left->setEnabled(false);
    EXPECT_FALSE(bar->leftItemButton()->isEnabled());
    left->setTintColor(UIColor::clearColor()); // a clear tint hides the item
    EXPECT_TRUE(bar->leftItemButton()->isHidden());
    tap(CGPointMake(30, 22));
    EXPECT_EQ(detail->backTaps, 0);
    detail->navigationItem()->setTitle("Renamed");
    EXPECT_EQ(bar->titleText(), "Renamed");
}

TEST_F(NavigationTest, HiddenBarIsSetDirectly) {
    auto bar = navigation_->navigationBar();
    bar->setHidden(true);
    EXPECT_TRUE(bar->isHidden());
    pushDetail();
    EXPECT_TRUE(bar->isHidden()); // pushing leaves the flag alone
    bar->setHidden(false);
    EXPECT_FALSE(bar->isHidden());
}

TEST_F(NavigationTest, PresentAndDismissWithCompletions) {
    auto detail = storyboard_->instantiateViewControllerWithIdentifier("Detail");
    bool presented = false;
    home_->presentViewController(detail, true, [&] { presented = true; });
    EXPECT_EQ(home_->presentedViewController(), detail);
    EXPECT_EQ(detail->presentingViewController(), home_);
    EXPECT_FALSE(presented);
    advance(0.5);
    EXPECT_TRUE(presented);
    EXPECT_EQ(events().back(), "Detail.viewDidAppear");
    EXPECT_TRUE(detail->view()->isDescendantOfView(*root_));

    bool dismissed = false;
    detail->dismissViewControllerAnimated(true, [&] { dismissed = true; });
    EXPECT_EQ(home_->presentedViewController(), detail); // until the animation ends
    advance(0.1);
    EXPECT_FALSE(dismissed);
    advance(0.4);
    EXPECT_TRUE(dismissed);
    EXPECT_EQ(home_->presentedViewController(), nullptr);
    EXPECT_EQ(detail->presentingViewController(), nullptr);
    EXPECT_FALSE(detail->view()->isDescendantOfView(*root_));
}

TEST_F(NavigationTest, UnanimatedDismissalCompletesOnTheMainQueue) {
    auto detail = storyboard_->instantiateViewControllerWithIdentifier("Detail");
    home_->presentViewController(detail, false);
    runMainQueue();
    bool dismissed = false;
    home_->dismissViewControllerAnimated(false, [&] { dismissed = true; });
    EXPECT_FALSE(dismissed);
    runMainQueue();
    EXPECT_TRUE(dismissed);
    EXPECT_EQ(home_->presentedViewController(), nullptr);
}

TEST_F(NavigationTest, PresentSegueShowsTheDestinationModally) {
    home_->performSegueWithIdentifier("segue_modal", nullptr);
    advance(0.5);
    EXPECT_EQ(navigation_->viewControllers().size(), 1u);
    auto detail = home_->presentedViewController();
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail, home_->destinations.back());
    EXPECT_EQ(detail->navigationController(), nullptr);
}

TEST_F(NavigationTest, ShowSegueWithoutANavigationControllerPresents) {
    auto lone = std::dynamic_pointer_cast<TestHomeScreen>(
        storyboard_->instantiateViewControllerWithIdentifier("Home"));
    lone->installAsRootOf(root_);
    lone->performSegueWithIdentifier("segue_detail", nullptr);
    advance(0.5);
    EXPECT_EQ(lone->presentedViewController(), lone->destinations.at(0));
}

TEST_F(NavigationTest, PresentedViewCoversTheScreenAndTakesTheTouches) {
    auto detail = storyboard_->instantiateViewControllerWithIdentifier("Detail");
    home_->presentViewController(detail, true);
    tap(centreInWindow(*home_->btnGo.lock())); // the sheet is sliding up: already blocking
    advance(0.5);
    tap(centreInWindow(*home_->btnGo.lock()));
    EXPECT_TRUE(home_->senders.empty());
}

// Appearance set once at launch reaches every bar made afterwards.
class BarAppearanceTest : public ::testing::Test {
protected:
    void TearDown() override { UINavigationBar::appearance() = {}; }
};

TEST_F(BarAppearanceTest, NewBarsCopyTheProxy) {
    UINavigationBarAppearance look;
    look.configureWithOpaqueBackground();
    look.setShadowColor(UIColor::clearColor());
    look.setTitleTextAttributes({UIColor::redColor(), UIFont::boldSystemFontOfSize(18)});
    look.setBackgroundColor(UIColor::colorWithRGB255(248, 249, 252));
    UINavigationBar::appearance().setStandardAppearance(look);
    UINavigationBar::appearance().setScrollEdgeAppearance(look);
    UINavigationBar::appearance().setTintColor(UIColor::blackColor());

    auto navigation = UINavigationController::make(std::make_shared<UIViewController>());
    navigation->topViewController()->setTitle("Styled");
    navigation->view();
    auto bar = navigation->navigationBar();
    EXPECT_EQ(bar->tintColor(), UIColor::blackColor());
    EXPECT_EQ(bar->currentAppearance().backgroundColor(), UIColor::colorWithRGB255(248, 249, 252));
    EXPECT_EQ(bar->titleLabel()->textColor(), UIColor::redColor());
    EXPECT_DOUBLE_EQ(bar->titleLabel()->font()->pointSize(), 18);
    EXPECT_EQ(bar->titleLabel()->text(), "Styled");

    // Changing the proxy later leaves existing bars as they are.
    UINavigationBar::appearance().setScrollEdgeAppearance(std::nullopt);
    EXPECT_EQ(bar->currentAppearance().backgroundColor(), UIColor::colorWithRGB255(248, 249, 252));
}

TEST_F(BarAppearanceTest, BarDrawsItsBackgroundFromTheTopEdge) {
    UINavigationBarAppearance look;
    look.configureWithOpaqueBackground();
    look.setBackgroundColor(UIColor::redColor());
    look.setShadowColor(UIColor::clearColor());
    UINavigationBar::appearance().setStandardAppearance(look);
    auto navigation = UINavigationController::make(std::make_shared<UIViewController>());
    auto view = navigation->view();

    auto surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 390, 844);
    cairo_t* cr = cairo_create(surface);
    view->renderInCairo(cr);
    cairo_surface_flush(surface);
    auto pixel = [&](int x, int y) {
        const uint8_t* p =
            cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface) + 4 * x;
        return std::vector<int>{p[2], p[1], p[0]};
    };
    EXPECT_EQ(pixel(5, 0), (std::vector<int>{255, 0, 0}));      // no strip above the bar
    EXPECT_EQ(pixel(5, 43), (std::vector<int>{255, 0, 0}));     // bottom of the bar, no hairline
    EXPECT_EQ(pixel(5, 44), (std::vector<int>{255, 255, 255})); // the screen right below
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

} // namespace
