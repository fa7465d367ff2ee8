// Controls: target-action, buttons, sliders and bar button items, driven through the input
// dispatcher as a host would.
#include "platform/ui/controls/UIBarButtonItem.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UISlider.h"
#include "platform/ui/events/UIEventDispatcher.h"
#include "tests/platform/ui/support/ViewsTestSupport.h"
#include "tests/support/CaseNames.h"

#include <gtest/gtest.h>

namespace {

using namespace viewtest;

class Counter : public NSObject {
public:
    void tapped(Id) { ++taps; }
    int taps = 0;
};

TEST(TargetAction, OneTargetAndSelectorSendsOnceHoweverOftenAdded) {
    auto button = UIButton::make(CGRectMake(0, 0, 50, 50));
    auto counter = std::make_shared<Counter>();
    button->addTarget(counter, &Counter::tapped, "tapped:", UIControlEventTouchUpInside);
    button->addTarget(counter, &Counter::tapped, "tapped:", UIControlEventTouchUpInside);
    int other = 0;
    button->addTarget(
        counter, [&](Id) { ++other; }, "other:", UIControlEventTouchUpInside);
    button->sendActionsForControlEvents(UIControlEventTouchUpInside);
    EXPECT_EQ(counter->taps, 1);
    EXPECT_EQ(other, 1);
    EXPECT_EQ(button->selectorsForControlEvents(UIControlEventTouchUpInside),
              (std::vector<std::string>{"tapped:", "other:"}));
    button->sendActionsForControlEvents(UIControlEventValueChanged);
    EXPECT_EQ(counter->taps, 1);
    button->removeTarget(counter, "tapped:", UIControlEventTouchUpInside);
    button->sendActionsForControlEvents(UIControlEventTouchUpInside);
    EXPECT_EQ(counter->taps, 1);
    EXPECT_EQ(other, 2);
}

TEST(TargetAction, GoneTargetsAreSkippedNullTargetsAlwaysSend) {
    auto button = UIButton::make();
    int sentToGone = 0, sentToNull = 0;
    auto target = std::make_shared<Counter>();
    button->addTarget(
        target, [&](Id) { ++sentToGone; }, "a:", UIControlEventTouchUpInside);
    button->addTarget(
        nullptr, [&](Id sender) { sentToNull += sender == button ? 1 : 100; },
        "b:", UIControlEventTouchUpInside);
    target.reset();
    button->sendActionsForControlEvents(UIControlEventTouchUpInside);
    EXPECT_EQ(sentToGone, 0);
    EXPECT_EQ(sentToNull, 1);
}

// A 100 x 100 root with a 40 x 40 button at (10, 10).
class ButtonTouches : public ManualTimeTest {
protected:
    void SetUp() override {
        ManualTimeTest::SetUp();
        root->addSubview(button);
        button->addTarget(
            nullptr, [this](Id) { ++upInside; }, "up:", UIControlEventTouchUpInside);
        button->addTarget(
            nullptr, [this](Id) { ++upOutside; }, "out:", UIControlEventTouchUpOutside);
        button->addTarget(
            nullptr, [this](Id) { ++down; }, "down:", UIControlEventTouchDown);
    }
    std::shared_ptr<UIView> root = UIView::make(CGRectMake(0, 0, 100, 100));
    std::shared_ptr<UIButton> button = UIButton::make(CGRectMake(10, 10, 40, 40));
    UIEventDispatcher input{root};
    int upInside = 0, upOutside = 0, down = 0;
};

struct PressCase {
    const char* name;
    std::vector<CGPoint> path; // first point down, last point up
    int upInside, upOutside;
};

class ButtonPress : public ButtonTouches, public ::testing::WithParamInterface<PressCase> {};

TEST_P(ButtonPress, TouchUpInsideOnlyWhenReleasedInside) {
    const auto& path = GetParam().path;
    input.touchBegan(1, path.front());
    for (size_t i = 1; i < path.size(); ++i)
        input.touchMoved(1, path[i]);
    input.touchEnded(1, path.back());
    EXPECT_EQ(upInside, GetParam().upInside);
    EXPECT_EQ(upOutside, GetParam().upOutside);
    EXPECT_FALSE(button->isHighlighted());
}

INSTANTIATE_TEST_SUITE_P(Paths, ButtonPress,
                         ::testing::Values(PressCase{"Click", {{30, 30}}, 1, 0},
                                           PressCase{"DragWithin", {{12, 12}, {48, 48}}, 1, 0},
                                           PressCase{"DragOut", {{30, 30}, {70, 30}}, 0, 1},
                                           PressCase{"OutAndBack", {{30, 30}, {90, 90}, {20, 20}}, 1, 0},
                                           PressCase{"JustOutside", {{30, 30}, {50.5, 30}}, 0, 1}),
                         CaseName());

TEST_F(ButtonTouches, HighlightedWhilePressedInside) {
    input.touchBegan(1, {30, 30});
    EXPECT_TRUE(button->isHighlighted());
    EXPECT_EQ(down, 1);
    input.touchMoved(1, {80, 80});
    EXPECT_FALSE(button->isHighlighted());
    input.touchMoved(1, {30, 30});
    EXPECT_TRUE(button->isHighlighted());
    input.touchEnded(1, {30, 30});
    EXPECT_FALSE(button->isHighlighted());
    input.touchBegan(2, {30, 30});
    input.touchCancelled(2); // a gesture above took the touch
    EXPECT_FALSE(button->isHighlighted());
}

TEST_F(ButtonTouches, DisabledAndCoveredButtonsDoNothing) {
    button->setEnabled(false);
    input.touchBegan(1, {30, 30});
    input.touchEnded(1, {30, 30});
    EXPECT_EQ(upInside + down, 0);
    button->setEnabled(true);
    auto cover = UIView::make(CGRectMake(0, 0, 100, 100));
    root->addSubview(cover);
    input.touchBegan(1, {30, 30});
    input.touchEnded(1, {30, 30});
    EXPECT_EQ(upInside, 0);
    cover->setUserInteractionEnabled(false); // no longer takes touches: they reach the button
    input.touchBegan(1, {30, 30});
    input.touchEnded(1, {30, 30});
    EXPECT_EQ(upInside, 1);
}

TEST(ButtonLooks, StatesFallBackToNormal) {
    auto button = UIButton::make();
    button->setTitle("Save", UIControlStateNormal);
    button->setTitle("Off", UIControlStateDisabled);
    button->setTitleColor(UIColor::redColor(), UIControlStateHighlighted);
    EXPECT_EQ(button->titleForState(UIControlStateHighlighted), "Save");
    EXPECT_EQ(button->titleForState(UIControlStateDisabled), "Off");
    EXPECT_EQ(button->titleForState(UIControlStateHighlighted | UIControlStateSelected), "Save");
    EXPECT_EQ(button->titleColorForState(UIControlStateHighlighted | UIControlStateSelected),
              UIColor::redColor());
    EXPECT_EQ(button->titleColorForState(UIControlStateNormal), UIColor::whiteColor());
    auto system = UIButton::buttonWithType(UIButtonType::System);
    system->setTintColor(UIColor::blackColor());
    EXPECT_EQ(system->titleColorForState(UIControlStateNormal), UIColor::blackColor());
    button->setHighlighted(true);
    EXPECT_EQ(button->currentTitle(), "Save");
}

TEST(ButtonLooks, ImageButtonDrawsItsImageAtItsOwnSize) {
    auto button = UIButton::make(CGRectMake(0, 0, 40, 40));
    button->setImage(halvesImage(20, 20), UIControlStateNormal);
    Canvas normal(40, 40);
    normal.render(*button);
    EXPECT_TRUE(isRed(normal.at(12, 20)));
    EXPECT_TRUE(isBlue(normal.at(28, 20)));
    EXPECT_EQ(normal.at(5, 20).a, 0);
}

// How a region of a white root looks while its button (10, 10, 40, 40) is held, against before.
enum class Shade { Darker, Lighter, Same };

struct PressedLookCase {
    const char* name;
    UIButtonType type;
    void (*dress)(UIButton&);
    CGRect region; // root points
    Shade held;
};

void PrintTo(const PressedLookCase& c, std::ostream* os) {
    *os << c.name;
}

double meanLuma(const Canvas& canvas, const CGRect& region) {
    double sum = 0;
    int count = 0;
    for (int y = int(region.origin.y); y < int(CGRectGetMaxY(region)); ++y)
        for (int x = int(region.origin.x); x < int(CGRectGetMaxX(region)); ++x, ++count) {
            const Rgba p = canvas.pixel(x, y);
            sum += 0.3 * p.r + 0.59 * p.g + 0.11 * p.b;
        }
    return sum / count;
}

// A card: a coloured face with a white square over its top left, where the touch lands.
void dressAsFace(UIButton& button) {
    button.setBackgroundColor(UIColor::colorWithRGB255(255, 227, 194));
    button.layer().setCornerRadius(8);
    auto square = UIView::make(CGRectMake(0, 0, 15, 15));
    square->setBackgroundColor(UIColor::whiteColor());
    button.addSubview(square);
}

void dressWithImage(UIButton& button) {
    button.setImage(halvesImage(20, 20), UIControlStateNormal);
}

void dressWithImageForBothStates(UIButton& button) {
    button.setImage(halvesImage(20, 20), UIControlStateNormal);
    button.setImage(halvesImage(20, 20), UIControlStateHighlighted);
}

void dressWithTitle(UIButton& button) {
    button.setTitle("Go", UIControlStateNormal);
    button.setTitleFont(UIFont::boldSystemFontOfSize(24));
    button.setTintColor(UIColor::blackColor());
}

class ButtonPressedLook : public ManualTimeTest, public ::testing::WithParamInterface<PressedLookCase> {
protected:
    void SetUp() override {
        ManualTimeTest::SetUp();
        useTestFonts();
        root->setBackgroundColor(UIColor::whiteColor());
        GetParam().dress(*button);
        root->addSubview(button);
    }
    double look() {
        Canvas canvas(100, 100);
        canvas.render(*root);
        return meanLuma(canvas, GetParam().region);
    }
    std::shared_ptr<UIView> root = UIView::make(CGRectMake(0, 0, 100, 100));
    std::shared_ptr<UIButton> button = UIButton::make(CGRectMake(10, 10, 40, 40), GetParam().type);
    UIEventDispatcher input{root};
};

TEST_P(ButtonPressedLook, ShowsWhileHeldAndGoesOnRelease) {
    const double normal = look();
    input.touchBegan(1, {18, 18});
    ASSERT_TRUE(button->isHighlighted());
    const double held = look();
    input.touchEnded(1, {18, 18});
    EXPECT_DOUBLE_EQ(look(), normal);
    switch (GetParam().held) {
    case Shade::Darker:
        EXPECT_LT(held, normal - 3);
        break;
    case Shade::Lighter:
        EXPECT_GT(held, normal + 3);
        break;
    case Shade::Same:
        EXPECT_DOUBLE_EQ(held, normal);
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ButtonPressedLook,
    ::testing::Values(PressedLookCase{"FaceDarkens", UIButtonType::System, dressAsFace,
                                      CGRectMake(30, 30, 15, 15), Shade::Darker},
                      PressedLookCase{"FaceDarkensOverItsSubviews", UIButtonType::System, dressAsFace,
                                      CGRectMake(12, 12, 10, 10), Shade::Darker},
                      PressedLookCase{"CustomImageDarkens", UIButtonType::Custom, dressWithImage,
                                      CGRectMake(21, 21, 18, 18), Shade::Darker},
                      PressedLookCase{"AroundTheImageStaysAsItIs", UIButtonType::Custom, dressWithImage,
                                      CGRectMake(10, 10, 9, 40), Shade::Same},
                      PressedLookCase{"SystemImageDims", UIButtonType::System, dressWithImage,
                                      CGRectMake(21, 21, 18, 18), Shade::Lighter},
                      PressedLookCase{"TitleDims", UIButtonType::System, dressWithTitle,
                                      CGRectMake(10, 10, 40, 40), Shade::Lighter},
                      PressedLookCase{"OwnHighlightedImageShowsAsSet", UIButtonType::Custom,
                                      dressWithImageForBothStates, CGRectMake(21, 21, 18, 18), Shade::Same}),
    CaseName());

struct SliderRangeCase {
    const char* name;
    float minimum, maximum, set, expected;
};

class SliderRange : public ::testing::TestWithParam<SliderRangeCase> {};

TEST_P(SliderRange, ValueIsClampedToTheRange) {
    auto slider = UISlider::make(CGRectMake(0, 0, 200, 44));
    slider->setMinimumValue(GetParam().minimum);
    slider->setMaximumValue(GetParam().maximum);
    slider->setValue(GetParam().set);
    EXPECT_FLOAT_EQ(slider->value(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Values, SliderRange,
                         ::testing::Values(SliderRangeCase{"Inside", 0, 25, 2, 2},
                                           SliderRangeCase{"AboveTheMaximum", 0, 25, 30, 25},
                                           SliderRangeCase{"BelowTheMinimum", 1, 100, 0, 1},
                                           SliderRangeCase{"Fraction", 0, 1, 0.8f, 0.8f},
                                           SliderRangeCase{"NegativeBelowZero", 0, 1, -3, 0}),
                         CaseName());

TEST(SliderRange, NarrowingTheRangeMovesTheValue) {
    auto slider = UISlider::make(CGRectMake(0, 0, 200, 44));
    slider->setMaximumValue(100);
    slider->setValue(80);
    slider->setMaximumValue(25);
    EXPECT_FLOAT_EQ(slider->value(), 25);
}

// A slider 228 wide at (0, 50): its track runs from x 14 to x 214, 200 points for 0..100.
class SliderDrag : public ManualTimeTest {
protected:
    void SetUp() override {
        ManualTimeTest::SetUp();
        slider->setMaximumValue(100);
        slider->setValue(0);
        root->addSubview(slider);
        slider->addTarget(
            nullptr, [this](Id) { values.push_back(slider->value()); },
            "changed:", UIControlEventValueChanged);
    }
    void drag(std::vector<CGFloat> xs) {
        input.touchBegan(1, {xs.front(), 62});
        for (size_t i = 1; i < xs.size(); ++i)
            input.touchMoved(1, {xs[i], 62});
        input.touchEnded(1, {xs.back(), 62});
    }
    std::shared_ptr<UIView> root = UIView::make(CGRectMake(0, 0, 300, 200));
    std::shared_ptr<UISlider> slider = UISlider::make(CGRectMake(0, 50, 228, 24));
    UIEventDispatcher input{root};
    std::vector<float> values;
};

TEST_F(SliderDrag, ReportsEveryChangeWhileDragging) {
    drag({14, 64, 114, 164, 400});
    EXPECT_EQ(values, (std::vector<float>{25, 50, 75, 100}));
    EXPECT_FLOAT_EQ(slider->value(), 100);
}

TEST_F(SliderDrag, NotContinuousReportsOnceOnRelease) {
    slider->setContinuous(false);
    drag({14, 64, 114});
    EXPECT_EQ(values, (std::vector<float>{50}));
}

TEST_F(SliderDrag, GrabbingTheThumbOffCentreDoesNotJump) {
    slider->setValue(50); // thumb centre at x 114
    input.touchBegan(1, {120, 62});
    EXPECT_TRUE(values.empty());
    input.touchMoved(1, {140, 62});
    input.touchEnded(1, {140, 62});
    EXPECT_EQ(values, (std::vector<float>{60}));
}

TEST_F(SliderDrag, TouchAreaIsAtLeast44PointsTall) {
    // The slider is 24 tall at y 50..74; 44 tall means 40..84.
    input.touchBegan(1, {114, 42});
    input.touchEnded(1, {114, 42});
    EXPECT_EQ(values, (std::vector<float>{50}));
    input.touchBegan(1, {164, 88});
    input.touchEnded(1, {164, 88});
    EXPECT_EQ(values.size(), 1u);
}

TEST(SliderLooks, ThumbStandsForTheValue) {
    auto slider = UISlider::make(CGRectMake(0, 0, 228, 44));
    slider->setValue(0.5f);
    EXPECT_EQ(slider->thumbCenter(), CGPointMake(114, 22));
    Canvas canvas(228, 44);
    canvas.render(*slider);
    EXPECT_GT(canvas.at(114, 22).r, 230);                               // the white thumb
    EXPECT_TRUE(canvas.at(40, 22).b > 200 && canvas.at(40, 22).r < 50); // blue track left of it
}

TEST(BarButtonItem, SendsOnlyWhenEnabledAndTargetLives) {
    auto item = UIBarButtonItem::withTitle("Back");
    auto target = std::make_shared<Counter>();
    int sent = 0, changes = 0;
    item->setChangeHandler([&] { ++changes; });
    item->setTarget(
        target, [&](Id sender) { sent += sender == item ? 1 : 100; }, "btnBack:");
    item->sendAction();
    EXPECT_EQ(sent, 1);
    item->setEnabled(false);
    item->setTintColor(UIColor::clearColor());
    EXPECT_EQ(changes, 2);
    item->sendAction();
    EXPECT_EQ(sent, 1);
    item->setEnabled(true);
    target.reset();
    item->sendAction();
    EXPECT_EQ(sent, 1);
    EXPECT_EQ(item->selector(), "btnBack:");
}

} // namespace
