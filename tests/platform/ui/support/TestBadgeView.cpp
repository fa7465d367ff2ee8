#include "tests/platform/ui/support/TestBadgeView.h"

#include "platform/ui/storyboard/ViewRegistration.h"

void TestBadgeView::registerWithStoryboard() {
    static const ViewRegistration<TestBadgeView, UILabel> badge{
        "TestBadgeView", {{"badgeCount", &TestBadgeView::setBadgeCount}}};
    static const StoryboardChoices<TestPillBadgeView::Edge> edges{{"left", TestPillBadgeView::Edge::Left},
                                                                  {"right", TestPillBadgeView::Edge::Right}};
    static const ViewRegistration<TestPillBadgeView, TestBadgeView> pill{
        "TestPillBadgeView", {{"edge", edges, &TestPillBadgeView::setEdge}}};
}
