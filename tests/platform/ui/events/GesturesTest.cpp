// Gesture recognizers fed through the input dispatcher, as the hosts feed them.
#include "platform/foundation/SharedFromThis.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/events/UIEventDispatcher.h"
#include "platform/ui/events/UIPanGestureRecognizer.h"
#include "platform/ui/events/UIPinchGestureRecognizer.h"
#include "platform/ui/events/UIRotationGestureRecognizer.h"
#include "platform/ui/events/UITapGestureRecognizer.h"
#include "tests/platform/ui/support/ViewsTestSupport.h"
#include "tests/support/CaseNames.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace viewtest;
using State = UIGestureRecognizerState;

// A view that zooms, turns and moves with its gestures the way a photo frame does: every
// report is applied to the transform or centre and the recognizer is reset.
class HandledView : public UIView, public UIGestureRecognizerDelegate {
public:
    using UIView::UIView;

    void install(bool simultaneous) {
        simultaneous_ = simultaneous;
        auto self = sharedFrom(this);
        pinch->addTarget(self, &HandledView::handlePinch, "handlePinch:");
        rotation->addTarget(self, &HandledView::handleRotate, "handleRotate:");
        pan->addTarget(self, &HandledView::handlePan, "handlePan:");
        doubleTap->addTarget(self, &HandledView::handleTap, "handleTap:");
        doubleTap->setNumberOfTapsRequired(2);
        for (auto r :
             std::initializer_list<std::shared_ptr<UIGestureRecognizer>>{pinch, rotation, pan, doubleTap}) {
            r->setDelegate(std::static_pointer_cast<UIGestureRecognizerDelegate>(self));
            addGestureRecognizer(r);
        }
    }
    void handlePinch(std::shared_ptr<UIPinchGestureRecognizer> g) {
        states.push_back(g->state());
        setTransform(CGAffineTransformScale(transform(), g->scale(), g->scale()));
        g->setScale(1);
    }
    void handleRotate(std::shared_ptr<UIRotationGestureRecognizer> g) {
        setTransform(CGAffineTransformRotate(transform(), g->rotation()));
        g->setRotation(0);
    }
    void handlePan(std::shared_ptr<UIPanGestureRecognizer> g) {
        if (g->state() != State::Began && g->state() != State::Changed) return;
        const CGPoint t = g->translationInView(superview().get());
        setCenter({center().x + t.x, center().y + t.y});
        g->setTranslation(CGPointZero, this);
    }
    void handleTap(Id) { ++doubleTaps; }
    bool shouldRecognizeSimultaneouslyWithGestureRecognizer(UIGestureRecognizer&,
                                                            UIGestureRecognizer&) override {
        return simultaneous_;
    }

    std::shared_ptr<UIPinchGestureRecognizer> pinch = std::make_shared<UIPinchGestureRecognizer>();
    std::shared_ptr<UIRotationGestureRecognizer> rotation = std::make_shared<UIRotationGestureRecognizer>();
    std::shared_ptr<UIPanGestureRecognizer> pan = std::make_shared<UIPanGestureRecognizer>();
    std::shared_ptr<UITapGestureRecognizer> doubleTap = std::make_shared<UITapGestureRecognizer>();
    std::vector<State> states;
    int doubleTaps = 0;

private:
    bool simultaneous_ = true;
};

// A 400 x 400 root holding a cell at (100, 100) of 200 x 200 holding the handled view.
class Gestures : public ManualTimeTest {
protected:
    void SetUp() override {
        ManualTimeTest::SetUp();
        root->addSubview(cell);
        cell->addSubview(photo);
        photo->setUserInteractionEnabled(true);
        photo->install(true);
    }
    double scaleOf(const UIView& v) const { return std::hypot(v.transform().a, v.transform().b); }
    double angleOf(const UIView& v) const { return std::atan2(v.transform().b, v.transform().a); }
    void drag(int64_t id, CGPoint from, CGPoint to, int steps = 4) {
        input.touchBegan(id, from);
        for (int i = 1; i <= steps; ++i)
            input.touchMoved(id,
                             {from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
        input.touchEnded(id, to);
    }

    std::shared_ptr<UIView> root = UIView::make(CGRectMake(0, 0, 400, 400));
    std::shared_ptr<UIView> cell = UIView::make(CGRectMake(100, 100, 200, 200));
    std::shared_ptr<HandledView> photo = std::make_shared<HandledView>(CGRectMake(0, 0, 200, 200));
    UIEventDispatcher input{root};
};

TEST_F(Gestures, PinchReportsAccumulateWhenTheHandlerResets) {
    input.pinchStep({200, 200}, 1.5);
    input.pinchStep({200, 200}, 1.2);
    EXPECT_NEAR(scaleOf(*photo), 1.8, 1e-12);
    EXPECT_EQ(photo->states, (std::vector<State>{State::Began, State::Changed}));
    advance(UIEventDispatcher::kStepQuietSeconds + 0.01);
    EXPECT_EQ(photo->states.back(), State::Ended);
    EXPECT_EQ(photo->pinch->state(), State::Possible);
    EXPECT_NEAR(scaleOf(*photo), 1.8, 1e-12); // the last report carried 1
}

TEST_F(Gestures, WheelNotchesMultiplyAndShiftTurns) {
    input.wheel({200, 200}, 0, 1, false);
    input.wheel({200, 200}, 0, 1, false);
    EXPECT_NEAR(scaleOf(*photo), 1.21, 1e-12);
    input.endSteps();
    input.wheel({200, 200}, 0, -2, true);
    EXPECT_NEAR(angleOf(*photo), -2 * UIEventDispatcher::kWheelRotation, 1e-12);
    EXPECT_NEAR(scaleOf(*photo), 1.21, 1e-12);
}

TEST_F(Gestures, WheelOutsideAnyPinchScrollsInstead) {
    struct Scroller : UIView {
        using UIView::UIView;
        bool scrollWheel(CGFloat, CGFloat dy) override {
            scrolled += dy;
            return true;
        }
        CGFloat scrolled = 0;
    };
    auto scroller = std::make_shared<Scroller>(CGRectMake(0, 0, 100, 100));
    root->addSubview(scroller);
    input.wheel({50, 50}, 0, 3, false);
    EXPECT_EQ(scroller->scrolled, 3);
    EXPECT_EQ(scaleOf(*photo), 1);
}

TEST_F(Gestures, TwoFingerPinchAndTurnFromTouches) {
    // Fingers 100 apart on a horizontal line, moving to 150 apart on a vertical one.
    input.touchBegan(1, {150, 200});
    input.touchBegan(2, {250, 200});
    input.touchMoved(1, {200, 125});
    input.touchMoved(2, {200, 275});
    EXPECT_NEAR(scaleOf(*photo), 1.5, 1e-9);
    EXPECT_NEAR(angleOf(*photo), M_PI / 2, 1e-9);
    input.touchEnded(1, {200, 125});
    input.touchEnded(2, {200, 275});
    EXPECT_EQ(photo->pinch->state(), State::Possible);
}

TEST_F(Gestures, PanTranslationIsReadInTheSuperviewsSpace) {
    cell->setTransform(CGAffineTransformMakeScale(2, 2));  // 20 screen points are 10 in the cell
    photo->setTransform(CGAffineTransformMakeRotation(1)); // the photo's own turn does not matter
    const CGPoint before = photo->center();
    drag(1, {200, 200}, {220, 200});
    EXPECT_NEAR(photo->center().x, before.x + 10, 1e-9);
    EXPECT_NEAR(photo->center().y, before.y, 1e-9);

    // Read in other spaces without the handler's resets.
    photo->pan->removeTarget(photo, "handlePan:");
    input.touchBegan(1, {200, 200});
    input.touchMoved(1, {200, 240});
    EXPECT_NEAR(photo->pan->translationInView(nullptr).y, 40, 1e-9);
    EXPECT_NEAR(photo->pan->translationInView(cell.get()).y, 20, 1e-9);
    photo->pan->setTranslation({5, 0}, cell.get());
    input.touchMoved(1, {200, 250});
    EXPECT_NEAR(photo->pan->translationInView(cell.get()).x, 5, 1e-9);
    EXPECT_NEAR(photo->pan->translationInView(cell.get()).y, 5, 1e-9);
    input.touchEnded(1, {200, 250});
}

TEST_F(Gestures, PanNeedsSomeMovementAndEndedReportsMoveNothing) {
    drag(1, {200, 200}, {202, 201});
    EXPECT_EQ(photo->center(), CGPointMake(100, 100));
    drag(1, {200, 200}, {200, 230}, 1);
    EXPECT_EQ(photo->center(), CGPointMake(100, 130));
}

struct TapCase {
    const char* name;
    double pause;   // seconds between the taps
    CGPoint second; // where the second tap lands
    int hostClicks; // the host's click count for the second press
    int recognized;
};

class DoubleTap : public Gestures, public ::testing::WithParamInterface<TapCase> {};

TEST_P(DoubleTap, TwoTapsCloseInTimeAndPlace) {
    input.touchBegan(1, {200, 200});
    input.touchEnded(1, {200, 200});
    advance(GetParam().pause);
    input.touchBegan(1, GetParam().second, GetParam().hostClicks);
    input.touchEnded(1, GetParam().second);
    advance(0.5);
    EXPECT_EQ(photo->doubleTaps, GetParam().recognized);
    EXPECT_EQ(photo->doubleTap->state(), State::Possible);
}

INSTANTIATE_TEST_SUITE_P(Cases, DoubleTap,
                         ::testing::Values(TapCase{"Quick", 0.2, {205, 200}, 1, 1},
                                           TapCase{"TooSlow", 0.4, {200, 200}, 1, 0},
                                           TapCase{"TooFar", 0.1, {215, 200}, 1, 0},
                                           TapCase{"HostDoubleClick", 0.4, {200, 200}, 2, 1}),
                         CaseName());

TEST_F(Gestures, SingleTapAndDoubleClickEntry) {
    input.touchBegan(1, {200, 200});
    input.touchEnded(1, {200, 200});
    advance(0.5);
    EXPECT_EQ(photo->doubleTaps, 0);
    input.doubleClick({200, 200});
    EXPECT_EQ(photo->doubleTaps, 1);
}

TEST_F(Gestures, WithoutSimultaneousRecognitionTheFirstGestureWins) {
    photo->install(false);
    input.multigesture({200, 200}, 0.3, 0.2);
    EXPECT_NEAR(scaleOf(*photo), 1.5, 1e-12);
    EXPECT_NEAR(angleOf(*photo), 0, 1e-12);
    EXPECT_EQ(photo->rotation->state(), State::Failed);
    input.endSteps();
    EXPECT_EQ(photo->rotation->state(), State::Possible);
}

TEST_F(Gestures, WithSimultaneousRecognitionBothAct) {
    input.multigesture({200, 200}, 0.3, 0.2);
    input.multigesture({200, 200}, 0.1, 0.0);
    EXPECT_NEAR(scaleOf(*photo), 1.5, 1e-12);
    EXPECT_NEAR(angleOf(*photo), 0.4, 1e-12);
}

TEST_F(Gestures, DisabledRecognizerHasNoEffectOthersStillWork) {
    photo->pinch->setEnabled(false);
    input.pinchStep({200, 200}, 2);
    EXPECT_EQ(scaleOf(*photo), 1);
    input.rotationStep({200, 200}, 0.5);
    EXPECT_NEAR(angleOf(*photo), 0.5, 1e-12);
}

TEST_F(Gestures, RecognizedPanCancelsTheControlsTouches) {
    auto button = UIButton::make(CGRectMake(50, 50, 100, 100));
    int upInside = 0, cancelled = 0;
    button->addTarget(
        nullptr, [&](Id) { ++upInside; }, "up:", UIControlEventTouchUpInside);
    button->addTarget(
        nullptr, [&](Id) { ++cancelled; }, "cancel:", UIControlEventTouchCancel);
    photo->addSubview(button);
    drag(1, {200, 200}, {230, 200});
    EXPECT_EQ(upInside, 0);
    EXPECT_EQ(cancelled, 1);
    EXPECT_FALSE(button->isHighlighted());
}

TEST_F(Gestures, TapsAboveAControlLeaveItsClicksAlone) {
    auto tap = std::make_shared<UITapGestureRecognizer>();
    int taps = 0;
    tap->addTarget(
        nullptr, [&](Id) { ++taps; }, "tap:");
    cell->addGestureRecognizer(tap);
    auto button = UIButton::make(CGRectMake(50, 50, 100, 100));
    int upInside = 0;
    button->addTarget(
        nullptr, [&](Id) { ++upInside; }, "up:", UIControlEventTouchUpInside);
    photo->addSubview(button);
    input.touchBegan(1, {200, 200});
    input.touchEnded(1, {200, 200});
    EXPECT_EQ(upInside, 1);
    EXPECT_EQ(taps, 0);
    input.touchBegan(1, {105, 105}); // beside the button
    input.touchEnded(1, {105, 105});
    EXPECT_EQ(taps, 1);
}

TEST(GestureTargets, SameTargetAndSelectorKeptOnce) {
    auto tap = std::make_shared<UITapGestureRecognizer>();
    auto owner = std::make_shared<NSObject>();
    int calls = 0;
    tap->addTarget(
        owner, [&](Id) { ++calls; }, "t:");
    tap->addTarget(
        owner, [&](Id) { ++calls; }, "t:");
    EXPECT_EQ(tap->selectors(), (std::vector<std::string>{"t:"}));
}

} // namespace
