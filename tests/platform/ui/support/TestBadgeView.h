#pragma once

#include "platform/ui/views/UILabel.h"

// View classes that only the tests know, joined to the storyboard through ViewRegistration:
// a label with a count, and a pill-shaped one that also says which edge it hangs from.
class TestBadgeView : public UILabel {
public:
    // Registers both classes; later calls do nothing.
    static void registerWithStoryboard();

    int badgeCount() const { return badgeCount_; }
    void setBadgeCount(int count) { badgeCount_ = count; }

private:
    int badgeCount_ = 0;
};

class TestPillBadgeView : public TestBadgeView {
public:
    enum class Edge { Left, Right };

    Edge edge() const { return edge_; }
    void setEdge(Edge edge) { edge_ = edge; }

private:
    Edge edge_ = Edge::Left;
};
