#include "tests/platform/ui/support/ControllersTestSupport.h"
#include "tests/support/CaseNames.h"

#include <set>

using namespace controllertest;

namespace {

using Section = UICollectionViewFlowLayout::Section;
constexpr auto kVertical = UICollectionViewScrollDirection::Vertical;
constexpr auto kHorizontal = UICollectionViewScrollDirection::Horizontal;

Section section(UIEdgeInsets inset, CGFloat lineSpacing, CGFloat interitemSpacing,
                std::vector<CGSize> sizes) {
    return {inset, lineSpacing, interitemSpacing, std::move(sizes)};
}

std::vector<CGSize> squares(size_t count, CGFloat side) {
    return std::vector<CGSize>(count, CGSizeMake(side, side));
}

// Geometry of the flow layout, one situation per case.
struct GeometryCase {
    const char* name;
    UICollectionViewScrollDirection direction;
    CGSize bounds;
    std::vector<Section> sections;
    std::vector<CGRect> expectedFrames; // of section 0, or of all sections in order
    CGSize expectedContentSize;
};

const std::vector<GeometryCase>& geometryCases() {
    static const std::vector<GeometryCase> cases = {
        // Two columns that leave exactly 36 points to insets and spacing.
        {"TwoColumnsFillTheWidth",
         kVertical,
         {390, 600},
         {section({12, 12, 12, 12}, 12, 12, squares(4, 177))},
         {{{12, 12}, {177, 177}}, {{201, 12}, {177, 177}}, {{12, 201}, {177, 177}}, {{201, 201}, {177, 177}}},
         {390, 390}},
        {"LoneItemOnALineIsCentred",
         kVertical,
         {390, 600},
         {section({12, 12, 12, 12}, 12, 12, squares(3, 177))},
         {{{12, 12}, {177, 177}}, {{201, 12}, {177, 177}}, {{106.5, 201}, {177, 177}}},
         {390, 390}},
        {"ExtraSpaceGoesBetweenItems",
         kVertical,
         {300, 600},
         {section({0, 0, 0, 0}, 0, 10, squares(2, 100))},
         {{{0, 0}, {100, 100}}, {{200, 0}, {100, 100}}},
         {300, 100}},
        {"ItemsOfDifferentHeightAreCentredOnTheirLine",
         kVertical,
         {200, 600},
         {section({0, 0, 0, 0}, 5, 0, {{100, 50}, {100, 100}})},
         {{{0, 25}, {100, 50}}, {{100, 0}, {100, 100}}},
         {200, 100}},
        // A twentieth of the width, twenty times, is one row despite rounding.
        {"TwentyTwentiethsFitOneRow",
         kVertical,
         {333, 600},
         {section({0, 0, 0, 0}, 0, 0, squares(40, 333.0 / 20))},
         {},
         {333, 2 * 333.0 / 20}},
        {"HorizontalFillsColumns",
         kHorizontal,
         {390, 100},
         {section({2, 4, 2, 4}, 8, 0, squares(3, 96))},
         {{{4, 2}, {96, 96}}, {{108, 2}, {96, 96}}, {{212, 2}, {96, 96}}},
         {312, 100}},
        {"SectionsFollowEachOther",
         kVertical,
         {100, 600},
         {section({5, 0, 5, 0}, 0, 0, squares(1, 100)), section({0, 0, 0, 0}, 0, 0, {}),
          section({10, 0, 0, 0}, 0, 0, squares(1, 100))},
         {{{0, 5}, {100, 100}}, {{0, 120}, {100, 100}}},
         {100, 220}},
    };
    return cases;
}

class FlowGeometryTest : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(FlowGeometryTest, PlacesItems) {
    const GeometryCase& c = GetParam();
    auto geometry = UICollectionViewFlowLayout::computeGeometry(c.direction, c.bounds, c.sections);
    std::vector<CGRect> frames;
    for (const auto& sectionFrames : geometry.frames)
        frames.insert(frames.end(), sectionFrames.begin(), sectionFrames.end());
    if (!c.expectedFrames.empty()) {
        ASSERT_EQ(frames.size(), c.expectedFrames.size());
        for (size_t i = 0; i < frames.size(); ++i) {
            EXPECT_NEAR(frames[i].origin.x, c.expectedFrames[i].origin.x, 1e-9) << "item " << i;
            EXPECT_NEAR(frames[i].origin.y, c.expectedFrames[i].origin.y, 1e-9) << "item " << i;
            EXPECT_EQ(frames[i].size, c.expectedFrames[i].size) << "item " << i;
        }
    }
    EXPECT_NEAR(geometry.contentSize.width, c.expectedContentSize.width, 1e-9);
    EXPECT_NEAR(geometry.contentSize.height, c.expectedContentSize.height, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(FlowLayout, FlowGeometryTest, ::testing::ValuesIn(geometryCases()), CaseName());

// The grid scene: 390 x 753 with items of 100 x 100, insets and spacing of 10 -> three
// columns, rows every 110 points, seven rows in view.
class CollectionTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        grid_ = std::dynamic_pointer_cast<TestGridScreen>(
            storyboard_->instantiateViewControllerWithIdentifier("Grid"));
        grid_->installAsRootOf(root_);
        collectionView_ = grid_->collectionView.lock();
        runMainQueue();
    }
    void TearDown() override {
        collectionView_.reset();
        grid_.reset();
        ControllerTest::TearDown();
    }
    static std::set<NSIndexPath> rangeOf(int first, int end) {
        std::set<NSIndexPath> paths;
        for (int item = first; item < end; ++item)
            paths.insert({item, 0});
        return paths;
    }
    std::set<NSIndexPath> visible() {
        auto paths = collectionView_->indexPathsForVisibleItems();
        return {paths.begin(), paths.end()};
    }
    CGPoint windowPointOfItem(int item) {
        auto cell = collectionView_->cellForItemAtIndexPath({item, 0});
        return centreInWindow(*cell);
    }

    std::shared_ptr<TestGridScreen> grid_;
    std::shared_ptr<UICollectionView> collectionView_;
};

TEST_F(CollectionTest, OnlyVisibleItemsAreConfigured) {
    ASSERT_TRUE(collectionView_);
    EXPECT_EQ(visible(), rangeOf(0, 21));
    EXPECT_EQ(std::set<NSIndexPath>(grid_->configured.begin(), grid_->configured.end()), rangeOf(0, 21));
    EXPECT_EQ(grid_->configured.size(), 21u);
    EXPECT_EQ(collectionView_->contentSize(), CGSizeMake(390, 10 + 34 * 110 - 10 + 10));
    auto cell = std::dynamic_pointer_cast<TestCell>(collectionView_->cellForItemAtIndexPath({4, 0}));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->frame(), CGRectMake(145, 120, 100, 100));
    EXPECT_EQ(cell->lblTitle.lock()->text(), "4");
    EXPECT_EQ(cell->contentView()->backgroundColor(), UIColor::colorWithRGB255(0xEE, 0xEE, 0xEE));
    EXPECT_EQ(collectionView_->cellForItemAtIndexPath({30, 0}), nullptr);
}

TEST_F(CollectionTest, ScrolledAwayCellsAreReused) {
    std::set<UICollectionViewCell*> made;
    for (auto& cell : collectionView_->visibleCells())
        made.insert(cell.get());
    grid_->configured.clear();
    for (int step = 0; step < 20; ++step) {
        collectionView_->scrollWheel(0, -1); // towards the end
        for (auto& cell : collectionView_->visibleCells())
            made.insert(cell.get());
    }
    EXPECT_GT(collectionView_->contentOffset().y, 700);
    EXPECT_FALSE(grid_->configured.empty());
    // Never more cells than fit on screen plus the rows that scroll in at once.
    EXPECT_LE(made.size(), 27u);
    auto first = visible().begin()->item();
    EXPECT_GE(first, 18);
    auto cell = std::dynamic_pointer_cast<TestCell>(collectionView_->cellForItemAtIndexPath({first, 0}));
    EXPECT_EQ(cell->lblTitle.lock()->text(), std::to_string(first));
}

TEST_F(CollectionTest, ScrollingStopsAtTheContentEdges) {
    for (int step = 0; step < 200; ++step)
        collectionView_->scrollWheel(0, -1);
    EXPECT_DOUBLE_EQ(collectionView_->contentOffset().y, collectionView_->contentSize().height - 753);
    EXPECT_EQ(visible().rbegin()->item(), 99);
    for (int step = 0; step < 200; ++step)
        collectionView_->scrollWheel(0, 1);
    EXPECT_DOUBLE_EQ(collectionView_->contentOffset().y, 0);
    EXPECT_FALSE(collectionView_->scrollWheel(0, 1));
}

TEST_F(CollectionTest, DragScrollsWithoutSelecting) {
    drag({195, 600}, {195, 300});
    EXPECT_NEAR(collectionView_->contentOffset().y, 300, 1);
    EXPECT_TRUE(grid_->selected.empty());
    drag({195, 300}, {195, 800});
    EXPECT_DOUBLE_EQ(collectionView_->contentOffset().y, 0); // clamped at the top
}

TEST_F(CollectionTest, EveryTapOnAnItemReachesTheDelegate) {
    tap(windowPointOfItem(4));
    tap(windowPointOfItem(4));
    tap(windowPointOfItem(7));
    EXPECT_EQ(grid_->selected, (std::vector<NSIndexPath>{{4, 0}, {4, 0}, {7, 0}}));
}

TEST_F(CollectionTest, TapOnAButtonInACellSendsItsActionInstead) {
    auto cell = std::dynamic_pointer_cast<TestCell>(collectionView_->cellForItemAtIndexPath({5, 0}));
    tap(centreInWindow(*cell->btnAction.lock()));
    EXPECT_EQ(grid_->buttonTags, std::vector<int>{5});
    EXPECT_TRUE(grid_->selected.empty());
}

TEST_F(CollectionTest, ReloadDataConfiguresTheVisibleCellsAgain) {
    grid_->configured.clear();
    grid_->itemCount = 4;
    collectionView_->reloadData();
    runMainQueue();
    EXPECT_EQ(visible(), rangeOf(0, 4));
    EXPECT_EQ(grid_->configured.size(), 4u);
    // A reused cell registers its button again: one tap still sends once.
    auto cell = std::dynamic_pointer_cast<TestCell>(collectionView_->cellForItemAtIndexPath({2, 0}));
    tap(centreInWindow(*cell->btnAction.lock()));
    EXPECT_EQ(grid_->buttonTags, std::vector<int>{2});
}

TEST_F(CollectionTest, ReloadItemsConfiguresOnlyThoseItems) {
    grid_->configured.clear();
    auto before = collectionView_->cellForItemAtIndexPath({1, 0});
    collectionView_->reloadItemsAtIndexPaths({{3, 0}, {50, 0}});
    runMainQueue();
    EXPECT_EQ(grid_->configured, (std::vector<NSIndexPath>{{3, 0}}));
    EXPECT_EQ(collectionView_->cellForItemAtIndexPath({1, 0}), before);
}

TEST_F(CollectionTest, SizesComeFromTheDelegate) {
    grid_->itemSize = CGSizeMake(175, 50);
    collectionView_->reloadData();
    auto cell = collectionView_->cellForItemAtIndexPath({1, 0});
    EXPECT_EQ(cell->frame(), CGRectMake(205, 10, 175, 50));
}

TEST_F(CollectionTest, ScrollToItemBringsItIntoView) {
    collectionView_->scrollToItemAtIndexPath({60, 0}, UICollectionViewScrollPosition::Top, false);
    EXPECT_DOUBLE_EQ(collectionView_->contentOffset().y, 10 + 20 * 110);
    EXPECT_TRUE(collectionView_->cellForItemAtIndexPath({60, 0}));
    collectionView_->scrollToItemAtIndexPath({99, 0}, UICollectionViewScrollPosition::CenteredVertically,
                                             false);
    EXPECT_DOUBLE_EQ(collectionView_->contentOffset().y, collectionView_->contentSize().height - 753);
}

TEST_F(CollectionTest, DataSourceIsHeldWeakly) {
    std::weak_ptr<TestGridScreen> weak = grid_;
    auto view = grid_->view();
    grid_.reset();
    EXPECT_TRUE(weak.expired());
    collectionView_->reloadData();
    EXPECT_TRUE(collectionView_->indexPathsForVisibleItems().empty());
}

TEST(CollectionScrollTest, VerticalWheelMovesASidewaysListSideways) {
    auto list = UICollectionView::make(CGRectMake(0, 0, 390, 100));
    list->collectionViewLayout()->setScrollDirection(UICollectionViewScrollDirection::Horizontal);
    list->setContentSize(CGSizeMake(1000, 100));
    EXPECT_TRUE(list->scrollWheel(0, -1));
    EXPECT_EQ(list->contentOffset(), CGPointMake(UIScrollView::kPointsPerNotch, 0));
}

using CollectionDeathTest = CollectionTest;

TEST_F(CollectionDeathTest, UnknownReuseIdentifierIsAProgrammingError) {
    EXPECT_DEATH(collectionView_->dequeueReusableCellWithReuseIdentifier("Nope", {0, 0}),
                 "reuse identifier 'Nope'");
}

} // namespace
