// View animations driven by the dispatch clock.
#include "tests/platform/ui/support/ViewsTestSupport.h"
#include "tests/support/CaseNames.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace viewtest;

class ViewAnimation : public ManualTimeTest {};

TEST_F(ViewAnimation, ModelChangesAtOnceWhileTheShownValueMoves) {
    auto view = UIView::make(CGRectMake(0, 0, 100, 100));
    int completions = 0;
    bool finished = false;
    UIView::animateWithDuration(
        1.0,
        [&] {
            view->setAlpha(0);
            view->setFrame(CGRectMake(100, 0, 200, 100));
        },
        [&](bool done) {
            ++completions;
            finished = done;
        });
    EXPECT_EQ(view->alpha(), 0);
    EXPECT_EQ(view->frame(), CGRectMake(100, 0, 200, 100));
    EXPECT_EQ(view->presentationValues().alpha, 1);

    advance(0.5); // half way: the ease curve is symmetric
    const auto halfway = view->presentationValues();
    EXPECT_NEAR(halfway.alpha, 0.5, 1e-6);
    EXPECT_NEAR(halfway.center.x, 125, 1e-6);
    EXPECT_NEAR(halfway.bounds.size.width, 150, 1e-6);
    EXPECT_EQ(completions, 0);

    advance(0.6);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(finished);
    EXPECT_EQ(view->presentationValues().alpha, 0);
    EXPECT_EQ(view->presentationValues().center, view->center());
}

TEST_F(ViewAnimation, ATurnKeepsTheSizeOnTheWay) {
    auto view = UIView::make(CGRectMake(0, 0, 10, 10));
    UIView::animateWithDuration(1.0, [&] { view->setTransform(CGAffineTransformMakeRotation(M_PI / 2)); });
    advance(0.5);
    const auto t = view->presentationValues().transform;
    EXPECT_NEAR(t.a * t.d - t.b * t.c, 1.0, 1e-9);
    EXPECT_NEAR(std::atan2(t.b, t.a), M_PI / 4, 1e-9);
}

TEST_F(ViewAnimation, ScaleAndFrameGoBackTogether) {
    auto parent = UIView::make(CGRectMake(0, 0, 100, 80));
    auto view = UIView::make(CGRectMake(0, 0, 100, 80));
    parent->addSubview(view);
    view->setTransform(CGAffineTransformScale(CGAffineTransformMakeRotation(1), 3, 3));
    view->setCenter(CGPointMake(90, 10));
    UIView::animateWithDuration(0.1, [&] {
        view->setTransform(CGAffineTransformIdentity);
        view->setFrame(CGRectMake(0, 0, parent->frame().size.width, parent->frame().size.height));
    });
    advance(0.11);
    EXPECT_EQ(view->presentationValues().transform, CGAffineTransformIdentity);
    EXPECT_EQ(view->frame(), CGRectMake(0, 0, 100, 80));
}

struct InstantCase {
    const char* name;
    double duration;
    bool animationsEnabled;
};

class InstantAnimation : public ManualTimeTest, public ::testing::WithParamInterface<InstantCase> {};

// Zero durations and switched-off animations show the end at once; the completion still
// comes from the main queue, without time passing.
TEST_P(InstantAnimation, EndsWithoutTimePassing) {
    UIView::setAnimationsEnabled(GetParam().animationsEnabled);
    auto view = UIView::make(CGRectMake(0, 0, 10, 10));
    int completions = 0;
    UIView::animateWithDuration(
        GetParam().duration, [&] { view->setBackgroundColor(UIColor::redColor()); },
        [&](bool) { ++completions; });
    EXPECT_EQ(view->presentationValues().backgroundColor, UIColor::redColor());
    EXPECT_EQ(completions, 0);
    runMainQueue();
    EXPECT_EQ(completions, 1);
    UIView::setAnimationsEnabled(true);
}

INSTANTIATE_TEST_SUITE_P(Ways, InstantAnimation,
                         ::testing::Values(InstantCase{"ZeroDuration", 0, true},
                                           InstantCase{"AnimationsOff", 0.5, false}),
                         CaseName());

TEST_F(ViewAnimation, AnimationKeepsItsViewAliveUntilItEnds) {
    auto view = UIView::make(CGRectMake(0, 0, 10, 10));
    std::weak_ptr<UIView> weak = view;
    UIView::animateWithDuration(0.2, [&] { view->setAlpha(0.2); });
    view.reset();
    EXPECT_FALSE(weak.expired());
    advance(0.3);
    EXPECT_TRUE(weak.expired());
}

} // namespace
