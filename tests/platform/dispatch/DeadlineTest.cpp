#include "DispatchFixture.h"
#include "platform/dispatch/DispatchQueue.h"

#include <atomic>
#include <vector>

using namespace std::chrono_literals;

class DeadlineTest : public DispatchFixture {
protected:
    std::shared_ptr<ManualClock> clock = installManualClock();
};

TEST_F(DeadlineTest, RunsNotBeforeAndExactlyAtTheDeadline) {
    struct Case {
        const char* name;
        bool wall;
        std::chrono::nanoseconds advance;
        bool runs;
    };
    const Case cases[] = {
        {"monotonic, 1ns early", false, 500ms - 1ns, false},
        {"monotonic, exactly at", false, 500ms, true},
        {"monotonic, later", false, 2s, true},
        {"wall, 1ns early", true, 500ms - 1ns, false},
        {"wall, exactly at", true, 500ms, true},
    };
    for (const auto& c : cases) {
        bool ran = false;
        if (c.wall)
            DispatchQueue::main()->asyncAfter(DispatchWallTime::now() + 0.5, [&] { ran = true; });
        else
            DispatchQueue::main()->asyncAfter(DispatchTime::now() + 0.5, [&] { ran = true; });
        EXPECT_FALSE(DispatchMainLoop::drainReady()) << c.name;
        clock->advance(c.advance);
        EXPECT_EQ(DispatchMainLoop::drainReady(), c.runs) << c.name;
        EXPECT_EQ(ran, c.runs) << c.name;
        DispatchMainLoop::discardPendingForTesting();
    }
}

TEST_F(DeadlineTest, WallDeadlinesFollowTheWallClockAlone) {
    bool wallRan = false;
    bool monotonicRan = false;
    DispatchQueue::main()->asyncAfter(DispatchWallTime::now() + 0.5, [&] { wallRan = true; });
    DispatchQueue::main()->asyncAfter(DispatchTime::now() + 0.5, [&] { monotonicRan = true; });
    clock->setWallTime(std::chrono::seconds(1'600'000'001));
    DispatchMainLoop::drainReady();
    EXPECT_TRUE(wallRan);
    EXPECT_FALSE(monotonicRan);
}

TEST_F(DeadlineTest, DueDeadlinesRunEarliestFirstAndTiesInOrderOfScheduling) {
    std::vector<int> order;
    auto main = DispatchQueue::main();
    main->asyncAfter(DispatchTime::now() + 0.3, [&] { order.push_back(3); });
    main->asyncAfter(DispatchWallTime::now() + 0.1, [&] { order.push_back(1); });
    main->asyncAfter(DispatchTime::now() + 0.2, [&] { order.push_back(21); });
    main->asyncAfter(DispatchTime::now() + 200ms, [&] { order.push_back(22); });
    main->asyncAfter(DispatchTime::now() + 9.0, [&] { order.push_back(9); });
    clock->advance(1s);
    EXPECT_TRUE(DispatchMainLoop::drainReady());
    EXPECT_EQ(order, (std::vector<int>{1, 21, 22, 3}));
}

TEST_F(DeadlineTest, BackgroundDeadlineHandsTheBlockToItsQueue) {
    auto queue = DispatchQueue::makeSerial("test.later");
    std::atomic<int> ranOnMain = -1;
    queue->asyncAfter(DispatchTime::now() + 1.0, [&] { ranOnMain = DispatchQueue::isMainThread(); });
    queue.reset();
    ASSERT_TRUE(DispatchMainLoop::runUntilIdle());
    EXPECT_EQ(ranOnMain, -1);
    clock->advance(1s);
    ASSERT_TRUE(DispatchMainLoop::runUntilIdle());
    EXPECT_EQ(ranOnMain, 0);
}
