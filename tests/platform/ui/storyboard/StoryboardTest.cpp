#include "platform/foundation/Bundle.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/storyboard/StoryboardLoader.h"
#include "tests/platform/ui/support/ControllersTestSupport.h"
#include "tests/support/CaseNames.h"
#include "tests/support/Fifo.h"

#include <filesystem>
#include <string>
#include <unistd.h>

using namespace controllertest;

namespace {

class StoryboardTest : public ControllerTest {};

TEST_F(StoryboardTest, InitialControllerIsANavigationControllerAroundTheRootScene) {
    auto navigation =
        std::dynamic_pointer_cast<UINavigationController>(storyboard_->instantiateInitialViewController());
    ASSERT_TRUE(navigation);
    ASSERT_EQ(navigation->viewControllers().size(), 1u);
    auto home = std::dynamic_pointer_cast<TestHomeScreen>(navigation->topViewController());
    ASSERT_TRUE(home);
    EXPECT_EQ(home->title(), "Home");
    EXPECT_EQ(home->navigationController(), navigation);
    EXPECT_EQ(home->storyboard(), storyboard_);
}

TEST_F(StoryboardTest, ViewLoadsLazilyWithOutletsConnectedBeforeViewDidLoad) {
    auto home = std::dynamic_pointer_cast<TestHomeScreen>(
        storyboard_->instantiateViewControllerWithIdentifier("Home"));
    EXPECT_FALSE(home->isViewLoaded());
    EXPECT_TRUE(home->lblTitle.expired());
    auto view = home->view();
    EXPECT_EQ(events(), std::vector<std::string>{"Home.viewDidLoad"});
    auto label = home->lblTitle.lock();
    ASSERT_TRUE(label);
    EXPECT_EQ(label->superview(), view);
    EXPECT_EQ(label->text(), "Welcome");
    EXPECT_EQ(label->textColor(), UIColor::colorWithRGB255(0x11, 0x22, 0x33));
    EXPECT_EQ(label->textAlignment(), NSTextAlignment::Center);
    EXPECT_DOUBLE_EQ(label->font()->pointSize(), 20);
    EXPECT_EQ(label->frame(), CGRectMake(20, 100, 350, 30));
    EXPECT_EQ(view->frame(), CGRectMake(0, 0, 390, 844));
}

TEST_F(StoryboardTest, LooksOfPlainViewsAreApplied) {
    auto home = storyboard_->instantiateViewControllerWithIdentifier("Home");
    auto view = home->view();
    auto footer = view->subviews().at(2);
    EXPECT_EQ(footer->accessibilityIdentifier(), "footer");
    EXPECT_EQ(footer->backgroundColor(), UIColor(0, 0.5, 1, 1));
    EXPECT_DOUBLE_EQ(footer->layer().cornerRadius(), 8);
    EXPECT_TRUE(footer->isHidden());
    EXPECT_EQ(footer->autoresizingMask(),
              UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleTopMargin);
}

TEST_F(StoryboardTest, ActionsReachTheControllerWithTheControlAsSender) {
    auto home = std::dynamic_pointer_cast<TestHomeScreen>(
        storyboard_->instantiateViewControllerWithIdentifier("Home"));
    home->view();
    auto button = home->btnGo.lock();
    ASSERT_TRUE(button);
    EXPECT_EQ(button->tag(), 7);
    EXPECT_EQ(button->titleForState(UIControlStateNormal), "Go");
    button->sendActionsForControlEvents(UIControlEventTouchUpInside);
    ASSERT_EQ(home->senders.size(), 1u);
    EXPECT_EQ(home->senders[0], button);
}

TEST_F(StoryboardTest, ViewTreeDoesNotKeepItsControllerAlive) {
    auto home = storyboard_->instantiateViewControllerWithIdentifier("Home");
    std::weak_ptr<UIViewController> weak = home;
    auto view = home->view();
    home.reset();
    EXPECT_TRUE(weak.expired());
}

TEST_F(StoryboardTest, NavigationItemsAreMadeWithTheController) {
    auto detail = std::dynamic_pointer_cast<TestDetailScreen>(
        storyboard_->instantiateViewControllerWithIdentifier("Detail"));
    auto item = detail->navigationItem();
    EXPECT_EQ(item->title(), "Detail");
    ASSERT_TRUE(item->leftBarButtonItem());
    EXPECT_EQ(item->leftBarButtonItem()->title(), "Back");
    item->leftBarButtonItem()->sendAction();
    EXPECT_EQ(detail->backTaps, 1);
    auto done = detail->btnDoneItem.lock();
    ASSERT_TRUE(done);
    EXPECT_EQ(done, item->rightBarButtonItem());
    EXPECT_FALSE(done->isEnabled());
}

TEST_F(StoryboardTest, AnImageThatCannotBeLoadedShowsNothing) {
    auto detail = std::dynamic_pointer_cast<TestDetailScreen>(
        storyboard_->instantiateViewControllerWithIdentifier("Detail"));
    detail->view();
    auto picture = detail->ivPicture.lock();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->image(), nullptr);
    EXPECT_EQ(picture->contentMode(), UIViewContentMode::ScaleAspectFit);
}

TEST_F(StoryboardTest, EveryInstantiationMakesANewController) {
    auto first = storyboard_->instantiateViewControllerWithIdentifier("Detail");
    auto second = storyboard_->instantiateViewControllerWithIdentifier("Detail");
    EXPECT_NE(first, second);
}

using StoryboardDeathTest = StoryboardTest;

TEST_F(StoryboardDeathTest, UnknownSegueIsAProgrammingError) {
    auto home = storyboard_->instantiateViewControllerWithIdentifier("Home");
    EXPECT_DEATH(home->performSegueWithIdentifier("segue_nowhere", nullptr),
                 "Storyboard: scene 'Home' has no segue 'segue_nowhere'");
}

TEST_F(StoryboardDeathTest, UnknownSceneIsAProgrammingError) {
    EXPECT_DEATH(storyboard_->instantiateViewControllerWithIdentifier("Nowhere"), "has no scene 'Nowhere'");
}

// One broken storyboard per row: the message names the file, the place and the name.
struct LoadErrorCase {
    const char* name;
    const char* json;
    const char* expected;
};

const LoadErrorCase kLoadErrors[] = {
    {"MalformedJson", "{\n  \"scenes\": {\n    \"A\": {\"class\": }\n  }\n}", "broken.json:3:"},
    {"UnknownClass", R"({"scenes": {"A": {"class": "NoSuchScreen"}}})",
     "scene 'A': unknown view controller class 'NoSuchScreen'"},
    {"CellClassAsScreen", R"({"scenes": {"A": {"class": "TestCell"}}})", "class 'TestCell' is a cell class"},
    {"UnknownViewType",
     R"({"scenes": {"A": {"view": {"subviews": [{"type": "UITextField", "frame": [0, 0, 1, 1]}]}}}})",
     "scene 'A', view.subviews[0]: unknown view type 'UITextField'"},
    {"UnknownKey",
     R"({"scenes": {"A": {"view": {"subviews": [{"type": "UILabel", "frame": [0, 0, 1, 1], "colour": "#000000"}]}}}})",
     "view.subviews[0]: unknown key 'colour'"},
    {"KeyOfAnotherViewType",
     R"({"scenes": {"A": {"view": {"subviews": [{"type": "UIView", "frame": [0, 0, 1, 1], "text": "x"}]}}}})",
     "unknown key 'text'"},
    {"MissingFrame", R"({"scenes": {"A": {"view": {"subviews": [{"type": "UIView", "outlet": "v"}]}}}})",
     "view.subviews[0] ('v'): missing 'frame'"},
    {"BadColour", R"({"scenes": {"A": {"view": {"backgroundColor": "#12345"}}}})",
     "view.backgroundColor: expected a colour"},
    {"ColourOutOfRange", R"({"scenes": {"A": {"view": {"backgroundColor": [248, 249, 252, 1]}}}})",
     "colour components go from 0 to 1"},
    {"UnknownOutlet",
     R"({"scenes": {"A": {"class": "TestHomeScreen", "view": {"subviews": [{"type": "UILabel", "frame": [0, 0, 1, 1], "outlet": "lblMissing"}]}}}})",
     "scene 'A', view.subviews[0] ('lblMissing'): class 'TestHomeScreen' has no outlet 'lblMissing'"},
    {"OutletOfWrongType",
     R"({"scenes": {"A": {"class": "TestHomeScreen", "view": {"subviews": [{"type": "UIImageView", "frame": [0, 0, 1, 1], "outlet": "lblTitle"}]}}}})",
     "outlet 'lblTitle' of class 'TestHomeScreen' takes a UILabel, not a UIImageView"},
    {"OutletTwice",
     R"({"scenes": {"A": {"class": "TestHomeScreen", "view": {"subviews": [{"type": "UILabel", "frame": [0, 0, 1, 1], "outlet": "lblTitle"}, {"type": "UILabel", "frame": [0, 0, 1, 1], "outlet": "lblTitle"}]}}}})",
     "outlet 'lblTitle' is connected twice"},
    {"UnknownSelector",
     R"({"scenes": {"A": {"class": "TestHomeScreen", "view": {"subviews": [{"type": "UIButton", "frame": [0, 0, 1, 1], "actions": [{"selector": "btnMissing:"}]}]}}}})",
     "class 'TestHomeScreen' has no action 'btnMissing:'"},
    {"UnknownBarItemSelector",
     R"({"scenes": {"A": {"class": "TestDetailScreen", "navigationItem": {"leftBarButtonItem": {"title": "x", "selector": "btnGone:"}}}}})",
     "scene 'A'.navigationItem.leftBarButtonItem: class 'TestDetailScreen' has no action 'btnGone:'"},
    {"SegueToUnknownScene",
     R"({"scenes": {"A": {"segues": [{"identifier": "segue_x", "destination": "Nowhere"}]}}})",
     "scene 'A', segue 'segue_x': destination 'Nowhere' is not a scene"},
    {"UnknownInitialRoot", R"({"initialViewController": {"root": "Nowhere"}, "scenes": {}})",
     "initialViewController: root 'Nowhere' is not a scene"},
    {"UnknownCellClass",
     R"({"scenes": {"A": {"class": "TestGridScreen", "view": {"subviews": [{"type": "UICollectionView", "frame": [0, 0, 1, 1], "prototypes": [{"reuseIdentifier": "R", "class": "NoCell", "size": [1, 1]}]}]}}}})",
     "prototype 'R': unknown cell class 'NoCell'"},
    {"CellOutletNotRegistered",
     R"({"scenes": {"A": {"class": "TestGridScreen", "view": {"subviews": [{"type": "UICollectionView", "frame": [0, 0, 1, 1], "prototypes": [{"reuseIdentifier": "R", "class": "TestCell", "size": [1, 1], "view": {"subviews": [{"type": "UILabel", "frame": [0, 0, 1, 1], "outlet": "ivImage"}]}}]}]}}}})",
     "class 'TestCell' has no outlet 'ivImage'"},
    {"DataSourceThatIsNot",
     R"({"scenes": {"A": {"class": "TestHomeScreen", "view": {"subviews": [{"type": "UICollectionView", "frame": [0, 0, 1, 1], "dataSource": "owner"}]}}}})",
     "class 'TestHomeScreen' is not a UICollectionViewDataSource"},
    {"MissingScenes", R"({"initialViewController": {"root": "A"}})", "top level: missing 'scenes'"},
};

class StoryboardLoadErrorTest : public ::testing::TestWithParam<LoadErrorCase> {};

TEST_P(StoryboardLoadErrorTest, FailsWithOneMessageNamingFileAndPlace) {
    const LoadErrorCase& row = GetParam();
    auto loaded = StoryboardLoader::loadText(row.json, "broken.json");
    ASSERT_FALSE(loaded);
    const std::string& message = loaded.error().localizedDescription;
    EXPECT_EQ(message.rfind("broken.json", 0), 0u) << message;
    EXPECT_NE(message.find(row.expected), std::string::npos) << message;
    EXPECT_EQ(message.find('\n'), std::string::npos) << message;
}

INSTANTIATE_TEST_SUITE_P(Storyboard, StoryboardLoadErrorTest, ::testing::ValuesIn(kLoadErrors), CaseName());

TEST(StoryboardLoaderTest, StoryboardMissingFromTheBundleEndsTheProcess) {
    std::string previous = Bundle::mainBundle().bundlePath();
    Bundle::setMainBundlePath(std::string(TOONBOOTH_SOURCE_DIR) + "/tests/platform/ui/fixtures");
    EXPECT_EXIT(UIStoryboard::storyboardWithName("Nope"), ::testing::ExitedWithCode(1),
                "Storyboard error: Nope.storyboard.json: not found in the bundle");
    EXPECT_TRUE(UIStoryboard::storyboardWithName("test"));
    Bundle::setMainBundlePath(previous);
}

TEST(StoryboardLoaderTest, MissingFileIsAnError) {
    auto loaded = UIStoryboard::loadFile("/nonexistent/Main.storyboard.json");
    ASSERT_FALSE(loaded);
    const std::string& message = loaded.error().localizedDescription;
    EXPECT_NE(message.find("Main.storyboard.json: cannot be read"), std::string::npos) << message;
}

// Documents that once took the application down: a number beyond a double's range, and views
// nested so deep that reading them overflowed the stack.
TEST(StoryboardLoaderTest, HostileDocumentsAreRefusedWithTheirPlace) {
    std::string nested = R"({"scenes": {"A": {"view": )";
    for (int i = 0; i < 20000; ++i)
        nested += R"({"type": "UIView", "frame": [0, 0, 1, 1], "subviews": [)";
    for (int i = 0; i < 20000; ++i)
        nested += "]}";
    nested += "}}}";
    struct Case {
        std::string json;
        std::string expected;
    };
    const Case cases[] = {
        {R"({"scenes": {"A": {"view": {"frame": [0, 0, 1e309, 1]}}}})",
         "broken.json:1:44: number out of range: 1e309"},
        {R"({"scenes": {"A": {"view": {"alpha": -1e400}}}})",
         "broken.json:1:37: number out of range: -1e400"},
        {nested, "broken.json:1:1705: JSON nested deeper than 64 levels"},
    };
    for (const auto& c : cases) {
        auto loaded = StoryboardLoader::loadText(c.json, "broken.json");
        ASSERT_FALSE(loaded);
        EXPECT_EQ(loaded.error().localizedDescription, c.expected);
    }
}

TEST(StoryboardLoaderTest, AFifoInPlaceOfTheStoryboardIsReportedNotWaitedOn) {
    const Fifo fifo(std::filesystem::temp_directory_path() /
                    ("Main-" + std::to_string(::getpid()) + ".storyboard.json"));
    ASSERT_TRUE(fifo.made());
    Result<std::shared_ptr<const StoryboardDocument>> loaded = NSError{};
    EXPECT_TRUE(fifo.endsWithoutAWriter([&] { loaded = StoryboardLoader::loadFile(fifo.path()); }));
    ASSERT_FALSE(loaded);
    const std::string& message = loaded.error().localizedDescription;
    EXPECT_NE(message.find("not a regular file"), std::string::npos) << message;
}

TEST(StoryboardLoaderTest, MalformedJsonNamesLineAndColumn) {
    auto loaded =
        StoryboardLoader::loadText("{\n  \"scenes\": {\n    \"A\": {\"class\": }\n  }\n}", "x.json");
    ASSERT_FALSE(loaded);
    const std::string& message = loaded.error().localizedDescription;
    EXPECT_EQ(message.rfind("x.json:3:20: malformed JSON", 0), 0u) << message;
}

} // namespace
