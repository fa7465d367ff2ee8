#include "platform/ui/storyboard/StoryboardLoader.h"
#include "platform/ui/storyboard/ViewRegistration.h"
#include "tests/platform/ui/support/TestBadgeView.h"
#include "tests/support/CaseNames.h"
#include "tests/platform/ui/support/ControllersTestSupport.h"

#include <string>

// View types that join the storyboard from outside the platform, and the line and column of
// every message about a broken file.

namespace {

class StoryboardViewTypesTest : public ::testing::Test {
protected:
    void SetUp() override { TestBadgeView::registerWithStoryboard(); }
};

TEST_F(StoryboardViewTypesTest, BuildsAnApplicationViewClassWithItsOwnAndInheritedKeys) {
    auto loaded = UIStoryboard::loadFile(std::string(TOONBOOTH_SOURCE_DIR) +
                                         "/tests/platform/ui/fixtures/badges.storyboard.json");
    ASSERT_TRUE(loaded) << loaded.error().localizedDescription;
    auto view = (*loaded)->instantiateViewControllerWithIdentifier("Badges")->view();
    ASSERT_EQ(view->subviews().size(), 2u);

    auto badge = std::dynamic_pointer_cast<TestBadgeView>(view->subviews()[0]);
    ASSERT_TRUE(badge);
    EXPECT_EQ(badge->badgeCount(), 3);
    EXPECT_EQ(badge->text(), "New");                            // UILabel's
    EXPECT_EQ(badge->textAlignment(), NSTextAlignment::Center); // UILabel's
    EXPECT_EQ(badge->textColor(), UIColor(1, 1, 1, 1));         // UILabel's
    EXPECT_EQ(badge->frame(), CGRectMake(10, 100, 60, 24));     // UIView's
    EXPECT_EQ(badge->backgroundColor(), UIColor::colorWithRGB255(0xFF, 0x3B, 0x30));
    EXPECT_DOUBLE_EQ(badge->layer().cornerRadius(), 12);
    EXPECT_EQ(badge->accessibilityIdentifier(), "badge");

    auto pill = std::dynamic_pointer_cast<TestPillBadgeView>(view->subviews()[1]);
    ASSERT_TRUE(pill);
    EXPECT_EQ(pill->edge(), TestPillBadgeView::Edge::Right); // its own
    EXPECT_EQ(pill->badgeCount(), 12);                       // TestBadgeView's
    EXPECT_EQ(pill->text(), "Sale");                         // UILabel's
    EXPECT_TRUE(pill->isHidden());                           // UIView's
}

// UIButton's "contentMode" replaces UIView's: it sets the image's mode, after the image.
TEST_F(StoryboardViewTypesTest, AnOwnKeyReplacesTheBaseKeyOfItsName) {
    auto loaded = UIStoryboard::loadText(
        R"({"scenes": {"A": {"view": {"subviews": [{"type": "UIButton", "frame": [0, 0, 44, 44],
            "contentMode": "scaleAspectFit", "image": "no_such_image"}]}}}})",
        "button.json");
    ASSERT_TRUE(loaded) << loaded.error().localizedDescription;
    auto button = std::dynamic_pointer_cast<UIButton>(
        (*loaded)->instantiateViewControllerWithIdentifier("A")->view()->subviews().at(0));
    ASSERT_TRUE(button);
    EXPECT_EQ(button->imageContentMode(), UIViewContentMode::ScaleAspectFit);
    EXPECT_EQ(button->contentMode(), UIViewContentMode::ScaleToFill);
}

using StoryboardViewTypeDeathTest = StoryboardViewTypesTest;

class TestUnregisteredView : public UIView {};
class TestOrphanView : public TestUnregisteredView {};

TEST_F(StoryboardViewTypeDeathTest, RegistrationMistakesEndTheProgram) {
    EXPECT_DEATH((ViewRegistration<TestOrphanView, TestUnregisteredView>{"TestOrphanView"}),
                 "view type 'TestOrphanView' is registered before its base class .*TestUnregisteredView");
    EXPECT_DEATH((ViewRegistration<TestUnregisteredView, UIView>{"TestBadgeView"}),
                 "view type 'TestBadgeView' is registered twice");
    EXPECT_DEATH((ViewRegistration<TestBadgeView, UILabel>{"AnotherBadge"}),
                 "view type 'AnotherBadge' is registered twice");
}

// One broken storyboard per row: the message points at the key, element or view at fault.
struct PlacedErrorCase {
    const char* name;
    const char* json;
    const char* expected; // the whole message
};

const PlacedErrorCase kPlacedErrors[] = {
    {"UnknownKeyOfAnApplicationType", R"({"scenes": {"A": {"view": {"subviews": [
  {"type": "TestBadgeView", "frame": [0, 0, 10, 10],
   "badgeCount": 2, "badgeColour": "#FF0000"}
]}}}})",
     "broken.json:3:21: scene 'A', view.subviews[0]: unknown key 'badgeColour' for type 'TestBadgeView'"},
    {"SubclassKeyOnItsBase", R"({"scenes": {"A": {"view": {"subviews": [
  {"type": "TestBadgeView", "frame": [0, 0, 10, 10],
   "edge": "left"}
]}}}})",
     "broken.json:3:4: scene 'A', view.subviews[0]: unknown key 'edge' for type 'TestBadgeView'"},
    {"WrongKindOfValue", R"({"scenes": {"A": {"view": {"subviews": [
  {"type": "TestPillBadgeView", "frame": [0, 0, 10, 10],
   "badgeCount": "two"}
]}}}})",
     "broken.json:3:4: scene 'A', view.subviews[0].badgeCount: expected a whole number"},
    {"WrongElementOfAnInheritedKey", R"({"scenes": {"A": {"view": {"subviews": [
  {"type": "TestPillBadgeView", "frame": [0, "0", 10, 10]}
]}}}})",
     "broken.json:2:46: scene 'A', view.subviews[0].frame[1]: expected a number"},
    {"UnknownEnumName", R"({"scenes": {"A": {"view": {"subviews": [
  {"type": "TestPillBadgeView", "frame": [0, 0, 10, 10],
   "edge": "middle"}
]}}}})",
     "broken.json:3:4: scene 'A', view.subviews[0].edge: unknown value 'middle' (expected one of: left, "
     "right)"},
    {"MissingFrame", R"({"scenes": {"A": {"view": {"subviews": [
  {"type": "UIView", "frame": [0, 0, 10, 10]},
  {"type": "TestBadgeView", "badgeCount": 1}
]}}}})",
     "broken.json:3:3: scene 'A', view.subviews[1]: missing 'frame'"},
    {"UnknownType", R"({"scenes": {"A": {"view": {"subviews": [
  {"frame": [0, 0, 10, 10],
   "type": "TestBadge"}
]}}}})",
     "broken.json:3:4: scene 'A', view.subviews[0]: unknown view type 'TestBadge'"},
    {"OutletOfTheScreen", R"({"scenes": {"A": {"class": "TestHomeScreen", "view": {"subviews": [
  {"type": "TestBadgeView", "frame": [0, 0, 10, 10],
   "outlet": "badge"}
]}}}})",
     "broken.json:3:4: scene 'A', view.subviews[0] ('badge'): class 'TestHomeScreen' has no outlet 'badge'"},
    {"EscapedSceneName", R"({"scenes": {
  "a/b~c": {"segues": [{"identifier": "s",
    "destination": "Nowhere"}]}}})",
     "broken.json:3:5: scene 'a/b~c', segue 's': destination 'Nowhere' is not a scene"},
    {"MinAboveMax", R"({"scenes": {"A": {"view": {"subviews": [
  {"type": "UISlider", "frame": [0, 0, 10, 10], "min": 2, "max": 1}
]}}}})",
     "broken.json:2:3: scene 'A', view.subviews[0]: 'min' is greater than 'max'"},
    {"AlphaOutOfRange", R"({"scenes": {"A": {"view": {
  "alpha": 1.5}}}})",
     "broken.json:2:3: scene 'A', view.alpha: expected a number from 0 to 1"},
};

class StoryboardPlacedErrorTest : public ::testing::TestWithParam<PlacedErrorCase> {
protected:
    void SetUp() override { TestBadgeView::registerWithStoryboard(); }
};

TEST_P(StoryboardPlacedErrorTest, NamesFileLineColumnAndPlace) {
    auto loaded = StoryboardLoader::loadText(GetParam().json, "broken.json");
    ASSERT_FALSE(loaded);
    EXPECT_EQ(loaded.error().localizedDescription, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Storyboard, StoryboardPlacedErrorTest, ::testing::ValuesIn(kPlacedErrors), CaseName());

} // namespace
