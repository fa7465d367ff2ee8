#include "DispatchFixture.h"
#include "platform/dispatch/DispatchQueue.h"

#include <atomic>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

class MainLoopTest : public DispatchFixture {};

TEST_F(MainLoopTest, DrainRunsBlocksInOrderAndLeavesNewOnesForTheNextDrain) {
    std::vector<int> ran;
    for (int i = 0; i < 5; ++i)
        DispatchQueue::main()->async([&ran, i] {
            ran.push_back(i);
            if (i == 4) DispatchQueue::main()->async([&ran] { ran.push_back(99); });
        });
    EXPECT_TRUE(DispatchMainLoop::drainReady());
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(DispatchMainLoop::drainReady());
    EXPECT_EQ(ran.back(), 99);
    EXPECT_FALSE(DispatchMainLoop::drainReady());
}

TEST_F(MainLoopTest, NextDeadlineIsNowForReadyWorkAndEmptyWhenNothingIsQueued) {
    auto clock = installManualClock();
    clock->advance(5s);
    EXPECT_FALSE(DispatchMainLoop::nextDeadlineNanos());
    DispatchQueue::main()->asyncAfter(DispatchTime::now() + 2.0, [] {});
    EXPECT_EQ(DispatchMainLoop::nextDeadlineNanos(), std::optional<int64_t>(7'000'000'000));
    DispatchQueue::main()->asyncAfter(DispatchWallTime::now() + 1.0, [] {});
    EXPECT_EQ(DispatchMainLoop::nextDeadlineNanos(), std::optional<int64_t>(6'000'000'000));
    DispatchQueue::main()->async([] {});
    EXPECT_EQ(DispatchMainLoop::nextDeadlineNanos(), std::optional<int64_t>(5'000'000'000));
}

TEST_F(MainLoopTest, WakeHandlerIsCalledOnceUntilTheNextDrain) {
    std::atomic<int> wakes = 0;
    DispatchMainLoop::setWakeHandler([&] { ++wakes; });
    auto postFromAnotherThread = [] {
        std::thread([] {
            for (int i = 0; i < 3; ++i)
                DispatchQueue::main()->async([] {});
            DispatchQueue::main()->asyncAfter(DispatchTime::now() + 60.0, [] {});
        }).join();
    };
    postFromAnotherThread();
    EXPECT_EQ(wakes, 1);
    EXPECT_TRUE(DispatchMainLoop::drainReady());
    postFromAnotherThread();
    EXPECT_EQ(wakes, 2);
    DispatchMainLoop::discardPendingForTesting();
}

TEST_F(MainLoopTest, MovingTheManualClockWakesTheLoop) {
    auto clock = installManualClock();
    std::atomic<int> wakes = 0;
    EXPECT_FALSE(DispatchMainLoop::drainReady());
    DispatchMainLoop::setWakeHandler([&] { ++wakes; });
    clock->advance(1s);
    EXPECT_EQ(wakes, 1);
    DispatchMainLoop::drainReady();
    clock->setWallTime(1s);
    EXPECT_EQ(wakes, 2);
}

TEST_F(MainLoopTest, RunUntilIdleWaitsForABackgroundHopBackToMain) {
    bool finishedOnMain = false;
    DispatchQueue::global()->async([&] {
        std::this_thread::sleep_for(30ms);
        DispatchQueue::main()->async([&] { finishedOnMain = DispatchQueue::isMainThread(); });
    });
    EXPECT_TRUE(DispatchMainLoop::runUntilIdle());
    EXPECT_TRUE(finishedOnMain);
}

TEST_F(MainLoopTest, RunUntilIdleLeavesLaterDeadlinesAndTimesOutOnBusyWork) {
    bool late = false;
    DispatchQueue::main()->asyncAfter(DispatchTime::now() + 3600.0, [&] { late = true; });
    EXPECT_TRUE(DispatchMainLoop::runUntilIdle(1s));
    EXPECT_FALSE(late);

    std::atomic<bool> release = false;
    DispatchQueue::global()->async([&] {
        while (!release)
            std::this_thread::sleep_for(1ms);
    });
    EXPECT_FALSE(DispatchMainLoop::runUntilIdle(50ms));
    release = true;
    EXPECT_TRUE(DispatchMainLoop::runUntilIdle());
}

TEST_F(MainLoopTest, SyncOntoMainFromBackgroundRunsOnMainAndWaits) {
    int value = 0;
    bool ranOnMain = false;
    int seenAfterSync = 0;
    DispatchQueue::global()->async([&] {
        DispatchQueue::main()->sync([&] {
            value = 42;
            ranOnMain = DispatchQueue::isMainThread();
        });
        seenAfterSync = value;
    });
    EXPECT_TRUE(DispatchMainLoop::runUntilIdle());
    EXPECT_TRUE(ranOnMain);
    EXPECT_EQ(seenAfterSync, 42);
}

TEST_F(MainLoopTest, BindingAnotherThreadMakesItTheMainThread) {
    EXPECT_TRUE(DispatchQueue::isMainThread());
    bool boundIsMain = false;
    std::thread([&] {
        EXPECT_FALSE(DispatchQueue::isMainThread());
        DispatchMainLoop::bindToCurrentThread();
        boundIsMain = DispatchQueue::isMainThread();
    }).join();
    EXPECT_TRUE(boundIsMain);
    EXPECT_FALSE(DispatchQueue::isMainThread());
    DispatchMainLoop::bindToCurrentThread();
    EXPECT_TRUE(DispatchQueue::isMainThread());
}

using MainLoopDeathTest = MainLoopTest;

TEST_F(MainLoopDeathTest, SyncThatCouldNeverReturnAborts) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(DispatchQueue::main()->sync([] {}), "main thread");
    EXPECT_DEATH(
        {
            auto queue = DispatchQueue::makeSerial("self");
            queue->async([queue] { queue->sync([] {}); });
            DispatchMainLoop::runUntilIdle();
        },
        "from its own block");
}
