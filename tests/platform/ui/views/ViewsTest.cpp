// The view tree: geometry, autoresizing, hierarchy, coordinates, hit testing and layout.
#include "platform/ui/views/UIView.h"
#include "tests/support/CaseNames.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

void expectRect(const CGRect& actual, const CGRect& expected) {
    EXPECT_NEAR(actual.origin.x, expected.origin.x, 1e-9);
    EXPECT_NEAR(actual.origin.y, expected.origin.y, 1e-9);
    EXPECT_NEAR(actual.size.width, expected.size.width, 1e-9);
    EXPECT_NEAR(actual.size.height, expected.size.height, 1e-9);
}

TEST(ViewGeometry, TransformActsAboutTheCentreAndFrameFollows) {
    auto view = UIView::make(CGRectMake(10, 20, 100, 50));
    view->setTransform(CGAffineTransformMakeScale(2, 2));
    EXPECT_EQ(view->center(), CGPointMake(60, 45));
    EXPECT_EQ(view->bounds(), CGRectMake(0, 0, 100, 50));
    expectRect(view->frame(), CGRectMake(-40, -5, 200, 100));

    // Setting the frame under a scale keeps the centre's rule and resizes the bounds.
    view->setFrame(CGRectMake(0, 0, 40, 40));
    EXPECT_EQ(view->bounds().size, CGSizeMake(20, 20));
    expectRect(view->frame(), CGRectMake(0, 0, 40, 40));

    view->setTransform(CGAffineTransformIdentity);
    view->setFrame(CGRectMake(5, 6, 7, 8));
    EXPECT_EQ(view->frame(), CGRectMake(5, 6, 7, 8));
    EXPECT_EQ(view->center(), CGPointMake(8.5, 10));
}

TEST(ViewGeometry, TranslationInTheTransformMovesTheFrame) {
    auto view = UIView::make(CGRectMake(0, 0, 10, 10));
    view->setTransform(CGAffineTransformMakeTranslation(30, 0));
    expectRect(view->frame(), CGRectMake(30, 0, 10, 10));
    view->setFrame(CGRectMake(100, 0, 10, 10));
    EXPECT_EQ(view->center(), CGPointMake(75, 5));
}

struct AutoresizeCase {
    const char* name;
    UIViewAutoresizing mask;
    CGRect expected;
};

class Autoresizing : public ::testing::TestWithParam<AutoresizeCase> {};

// A child at (10, 10, 30, 20) in a 100 x 100 parent that grows to 200 x 180: the flexible
// parts share the growth in proportion to their lengths.
TEST_P(Autoresizing, SharesTheSizeChangeAmongFlexibleParts) {
    auto parent = UIView::make(CGRectMake(0, 0, 100, 100));
    auto child = UIView::make(CGRectMake(10, 10, 30, 20));
    child->setAutoresizingMask(GetParam().mask);
    parent->addSubview(child);
    parent->setFrame(CGRectMake(0, 0, 200, 180));
    expectRect(child->frame(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Masks, Autoresizing,
    ::testing::Values(
        AutoresizeCase{"None", UIViewAutoresizingNone, CGRectMake(10, 10, 30, 20)},
        AutoresizeCase{"Width", UIViewAutoresizingFlexibleWidth, CGRectMake(10, 10, 130, 20)},
        AutoresizeCase{"LeftMargin", UIViewAutoresizingFlexibleLeftMargin, CGRectMake(110, 10, 30, 20)},
        AutoresizeCase{"RightMargin", UIViewAutoresizingFlexibleRightMargin, CGRectMake(10, 10, 30, 20)},
        AutoresizeCase{"BothHorizontalMargins",
                       UIViewAutoresizingFlexibleLeftMargin | UIViewAutoresizingFlexibleRightMargin,
                       CGRectMake(10 + 100.0 * 10 / 70, 10, 30, 20)},
        AutoresizeCase{"AllHorizontal",
                       UIViewAutoresizingFlexibleLeftMargin | UIViewAutoresizingFlexibleWidth |
                           UIViewAutoresizingFlexibleRightMargin,
                       CGRectMake(20, 10, 60, 20)},
        AutoresizeCase{"WidthAndHeight", UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight,
                       CGRectMake(10, 10, 130, 100)},
        AutoresizeCase{"BottomPinned", UIViewAutoresizingFlexibleTopMargin, CGRectMake(10, 90, 30, 20)},
        AutoresizeCase{"BothVerticalMargins",
                       UIViewAutoresizingFlexibleTopMargin | UIViewAutoresizingFlexibleBottomMargin,
                       CGRectMake(10, 10 + 80.0 * 10 / 80, 30, 20)}),
    CaseName());

TEST(ViewAutoresizing, OnlyWhenTheSuperviewAllowsIt) {
    auto parent = UIView::make(CGRectMake(0, 0, 100, 100));
    auto child = UIView::make(CGRectMake(0, 0, 100, 100));
    child->setAutoresizingMask(UIViewAutoresizingFlexibleWidth);
    parent->addSubview(child);
    parent->setAutoresizesSubviews(false);
    parent->setBounds(CGRectMake(0, 0, 50, 100));
    EXPECT_EQ(child->frame().size.width, 100);
    parent->setAutoresizesSubviews(true);
    parent->setBounds(CGRectMake(0, 0, 80, 100));
    EXPECT_EQ(child->frame().size.width, 130);
}

TEST(ViewHierarchy, OwnsSubviewsAndLinksUpWeakly) {
    auto a = UIView::make();
    auto b = UIView::make();
    auto child = UIView::make();
    a->addSubview(child);
    EXPECT_EQ(child->superview(), a);
    b->addSubview(child); // moves
    EXPECT_TRUE(a->subviews().empty());
    ASSERT_EQ(b->subviews().size(), 1u);
    EXPECT_EQ(child->superview(), b);
    b.reset();
    EXPECT_EQ(child->superview(), nullptr);
    EXPECT_EQ(child->window(), nullptr);
}

TEST(ViewHierarchy, OrderOfSubviews) {
    auto parent = UIView::make();
    std::vector<std::shared_ptr<UIView>> views;
    for (int tag = 1; tag <= 3; ++tag) {
        views.push_back(UIView::make());
        views.back()->setTag(tag);
        parent->addSubview(views.back());
    }
    auto tags = [&] {
        std::vector<int> out;
        for (auto& v : parent->subviews())
            out.push_back(v->tag());
        return out;
    };
    parent->bringSubviewToFront(*views[0]);
    EXPECT_EQ(tags(), (std::vector<int>{2, 3, 1}));
    parent->sendSubviewToBack(*views[0]);
    EXPECT_EQ(tags(), (std::vector<int>{1, 2, 3}));
    auto extra = UIView::make();
    extra->setTag(9);
    parent->insertSubviewAboveSubview(extra, *views[1]);
    EXPECT_EQ(tags(), (std::vector<int>{1, 2, 9, 3}));
    parent->insertSubviewBelowSubview(extra, *views[0]);
    EXPECT_EQ(tags(), (std::vector<int>{9, 1, 2, 3}));
    views[1]->removeFromSuperview();
    EXPECT_EQ(tags(), (std::vector<int>{9, 1, 3}));
    EXPECT_EQ(parent->viewWithTag(3), views[2]);
    EXPECT_EQ(parent->viewWithTag(2), nullptr);
}

TEST(ViewHierarchy, TintColorIsInheritedUntilSet) {
    auto parent = UIView::make();
    auto child = UIView::make();
    parent->addSubview(child);
    EXPECT_EQ(child->tintColor(), UIColor::systemBlueColor());
    parent->setTintColor(UIColor::blackColor());
    EXPECT_EQ(child->tintColor(), UIColor::blackColor());
    child->setTintColor(UIColor::redColor());
    EXPECT_EQ(child->tintColor(), UIColor::redColor());
    child->setTintColor(std::nullopt);
    EXPECT_EQ(child->tintColor(), UIColor::blackColor());
}

// A parent scaled by 2 about its centre holding a child turned a quarter turn.
struct TransformedTree {
    std::shared_ptr<UIView> root = UIView::make(CGRectMake(0, 0, 400, 400));
    std::shared_ptr<UIView> parent = UIView::make(CGRectMake(100, 100, 100, 100));
    std::shared_ptr<UIView> child = UIView::make(CGRectMake(10, 40, 40, 20));
    TransformedTree() {
        root->addSubview(parent);
        parent->addSubview(child);
        parent->setTransform(CGAffineTransformMakeScale(2, 2));       // covers (50, 50)-(250, 250)
        child->setTransform(CGAffineTransformMakeRotation(M_PI / 2)); // 20 wide, 40 tall about (30, 50)
    }
};

TEST(ViewCoordinates, ConvertThroughTransformsBothWays) {
    TransformedTree tree;
    const CGPoint inRoot = tree.parent->convertPointToView(CGPointMake(0, 0), tree.root.get());
    EXPECT_NEAR(inRoot.x, 50, 1e-9);
    EXPECT_NEAR(inRoot.y, 50, 1e-9);
    // The child's top-left corner, turned a quarter turn about (30, 50), lands at (40, 30)
    // in the parent, which is (130, 110) in the root.
    const CGPoint corner = tree.child->convertPointToView(CGPointMake(0, 0), nullptr);
    EXPECT_NEAR(corner.x, 130, 1e-9);
    EXPECT_NEAR(corner.y, 110, 1e-9);
    const CGPoint back = tree.child->convertPointFromView(corner, nullptr);
    EXPECT_NEAR(back.x, 0, 1e-9);
    EXPECT_NEAR(back.y, 0, 1e-9);
    const CGPoint sibling = tree.child->convertPointToView(CGPointMake(40, 20), tree.parent.get());
    EXPECT_NEAR(sibling.x, 20, 1e-9);
    EXPECT_NEAR(sibling.y, 70, 1e-9);
}

struct HitCase {
    const char* name;
    CGPoint point;
    const char* expected; // identifier of the view hit, "" for none
};

class HitTesting : public ::testing::TestWithParam<HitCase> {
protected:
    HitTesting() {
        tree.root->setAccessibilityIdentifier("root");
        tree.parent->setAccessibilityIdentifier("parent");
        tree.child->setAccessibilityIdentifier("child");
        auto add = [&](const char* id, CGRect frame, auto configure) {
            auto view = UIView::make(frame);
            view->setAccessibilityIdentifier(id);
            configure(*view);
            tree.root->addSubview(view);
        };
        add("hidden", CGRectMake(300, 0, 50, 50), [](UIView& v) { v.setHidden(true); });
        add("clear", CGRectMake(300, 60, 50, 50), [](UIView& v) { v.setAlpha(0.005); });
        add("inert", CGRectMake(300, 120, 50, 50), [](UIView& v) { v.setUserInteractionEnabled(false); });
        add("faint", CGRectMake(300, 180, 50, 50), [](UIView& v) { v.setAlpha(0.02); });
        // A child sticking out of its parent is only hit inside the parent.
        auto holder = UIView::make(CGRectMake(0, 300, 50, 50));
        holder->setAccessibilityIdentifier("holder");
        auto outside = UIView::make(CGRectMake(40, 0, 40, 50));
        outside->setAccessibilityIdentifier("outside");
        holder->addSubview(outside);
        tree.root->addSubview(holder);
    }
    TransformedTree tree;
};

TEST_P(HitTesting, FindsTheFrontmostEligibleView) {
    auto hit = tree.root->hitTest(GetParam().point, nullptr);
    EXPECT_EQ(hit ? hit->accessibilityIdentifier() : "", GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Points, HitTesting,
                         ::testing::Values(HitCase{"ScaledParent", {240, 240}, "parent"},
                                           HitCase{"OutsideScaledParent", {45, 45}, "root"},
                                           HitCase{"TurnedChildLongSide", {125, 145}, "child"},
                                           HitCase{"WhereChildWasBeforeTurning", {140, 150}, "parent"},
                                           HitCase{"Hidden", {310, 10}, "root"},
                                           HitCase{"NearlyTransparent", {310, 70}, "root"},
                                           HitCase{"InteractionOff", {310, 130}, "root"},
                                           HitCase{"FaintButVisible", {310, 190}, "faint"},
                                           HitCase{"ChildInsideParent", {45, 310}, "outside"},
                                           HitCase{"ChildOutsideParent", {70, 310}, "root"},
                                           HitCase{"OffRoot", {500, 10}, ""}),
                         CaseName());

class LayoutCounter : public UIView {
public:
    using UIView::UIView;
    void layoutSubviews() override { ++layouts; }
    int layouts = 0;
};

TEST(ViewLayout, LayoutRunsOnceBeforeDrawingAfterASizeChange) {
    auto view = std::make_shared<LayoutCounter>(CGRectMake(0, 0, 10, 10));
    view->layoutIfNeeded();
    EXPECT_EQ(view->layouts, 1);
    view->layoutIfNeeded();
    EXPECT_EQ(view->layouts, 1);
    view->setCenter(CGPointMake(50, 50)); // moving does not need a layout
    view->layoutIfNeeded();
    EXPECT_EQ(view->layouts, 1);
    view->setBounds(CGRectMake(0, 0, 20, 10));
    view->setBounds(CGRectMake(0, 0, 30, 10));
    view->layoutIfNeeded();
    EXPECT_EQ(view->layouts, 2);
}

// Counts what a window would pass on to its host.
class WindowRoot : public UIView {
public:
    using UIView::UIView;
    bool isWindow() const override { return true; }
    int requests = 0;

protected:
    void treeNeedsDisplay() override { ++requests; }
};

TEST(ViewDrawing, ChangesInAWindowAskTheHostToRedraw) {
    auto window = std::make_shared<WindowRoot>(CGRectMake(0, 0, 100, 100));
    int& requests = window->requests;
    requests = 0;
    auto loose = UIView::make();
    auto child = UIView::make();
    loose->setAlpha(0.5); // not in a window: no request
    EXPECT_EQ(requests, 0);
    window->addSubview(child);
    EXPECT_GT(requests, 0);
    requests = 0;
    child->setBackgroundColor(UIColor::redColor());
    EXPECT_EQ(requests, 1);
    child->setBackgroundColor(UIColor::redColor()); // no change, no request
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(child->window(), window);
}

} // namespace
