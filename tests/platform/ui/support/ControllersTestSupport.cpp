#include "tests/platform/ui/support/ControllersTestSupport.h"

#include "platform/foundation/SharedFromThis.h"
#include "platform/ui/storyboard/StoryboardRegistration.h"
#include "platform/ui/views/UIScreen.h"

namespace controllertest {

namespace {

const ScreenRegistration<TestHomeScreen> homeRegistration{
    "TestHomeScreen",
    {{"lblTitle", &TestHomeScreen::lblTitle}, {"btnGo", &TestHomeScreen::btnGo}},
    {{"btnGoTapped:", &TestHomeScreen::btnGoTapped}}};

const ScreenRegistration<TestDetailScreen> detailRegistration{
    "TestDetailScreen",
    {{"ivPicture", &TestDetailScreen::ivPicture}, {"btnDoneItem", &TestDetailScreen::btnDoneItem}},
    {{"btnBack:", &TestDetailScreen::btnBack}}};

const ScreenRegistration<TestGridScreen> gridRegistration{
    "TestGridScreen", {{"collectionView", &TestGridScreen::collectionView}}};

const CellRegistration<TestCell> cellRegistration{
    "TestCell", {{"lblTitle", &TestCell::lblTitle}, {"btnAction", &TestCell::btnAction}}};

} // namespace

std::vector<std::string>& events() {
    static std::vector<std::string> log;
    return log;
}

std::shared_ptr<UICollectionViewCell>
TestGridScreen::cellForItemAtIndexPath(const std::shared_ptr<UICollectionView>& view,
                                       const NSIndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<TestCell>(
        view->dequeueReusableCellWithReuseIdentifier("TestCellGrid", indexPath));
    configured.push_back(indexPath);
    cell->lblTitle.lock()->setText(std::to_string(indexPath.item()));
    auto button = cell->btnAction.lock();
    button->setTag(indexPath.item());
    button->addTarget(sharedFrom(this), &TestGridScreen::cellButtonTapped,
                      "cellButtonTapped:", UIControlEventTouchUpInside);
    return cell;
}

std::string fixturePath() {
    return std::string(TOONBOOTH_SOURCE_DIR) + "/tests/platform/ui/fixtures/test.storyboard.json";
}

std::shared_ptr<UIStoryboard> loadTestStoryboard() {
    auto loaded = UIStoryboard::loadFile(fixturePath());
    EXPECT_TRUE(loaded) << loaded.error().localizedDescription;
    return loaded ? *loaded : nullptr;
}

void ControllerTest::SetUp() {
    clock_ = std::make_shared<ManualClock>();
    DispatchClock::install(clock_);
    UIView::setAnimationsEnabled(true);
    events().clear();
    root_ = UIView::make(UIScreen::mainScreen()->bounds());
    dispatcher_ = std::make_unique<UIEventDispatcher>(root_);
    storyboard_ = loadTestStoryboard();
}

void ControllerTest::TearDown() {
    dispatcher_.reset();
    root_.reset();
    DispatchMainLoop::discardPendingForTesting();
    DispatchClock::install(nullptr);
}

void ControllerTest::advance(double seconds) {
    // Frame-sized steps, so that animation ticks and their completions run in order.
    constexpr double kStep = 1.0 / 60.0;
    for (double passed = 0; passed < seconds; passed += kStep) {
        clock_->advance(std::chrono::nanoseconds(static_cast<int64_t>(kStep * 1e9)));
        runMainQueue();
    }
}

void ControllerTest::tap(CGPoint point) {
    int64_t touch = nextTouch_++;
    dispatcher_->touchBegan(touch, point);
    dispatcher_->touchEnded(touch, point);
    runMainQueue();
}

void ControllerTest::tap(const std::shared_ptr<UIView>& view) {
    ASSERT_TRUE(view);
    tap(centreInWindow(*view));
}

void ControllerTest::drag(CGPoint from, CGPoint to) {
    int64_t touch = nextTouch_++;
    dispatcher_->touchBegan(touch, from);
    constexpr int kSteps = 10;
    for (int i = 1; i <= kSteps; ++i) {
        double t = double(i) / kSteps;
        clock_->advance(std::chrono::milliseconds(16));
        dispatcher_->touchMoved(touch, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
    dispatcher_->touchEnded(touch, to);
    runMainQueue();
}

std::shared_ptr<UINavigationController> ControllerTest::showInitialController() {
    auto navigation =
        std::dynamic_pointer_cast<UINavigationController>(storyboard_->instantiateInitialViewController());
    EXPECT_TRUE(navigation);
    navigation->installAsRootOf(root_);
    runMainQueue();
    return navigation;
}

CGPoint centreInWindow(const UIView& view) {
    CGRect bounds = view.bounds();
    return view.convertPointToView({CGRectGetMidX(bounds), CGRectGetMidY(bounds)}, nullptr);
}

} // namespace controllertest
