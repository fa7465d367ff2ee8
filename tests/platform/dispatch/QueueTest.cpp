#include "DispatchFixture.h"
#include "platform/dispatch/DispatchQueue.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

class QueueTest : public DispatchFixture {};

TEST_F(QueueTest, SerialQueueRunsOneBlockAtATimeInOrder) {
    auto queue = DispatchQueue::makeSerial("test.serial");
    EXPECT_EQ(queue->label(), "test.serial");
    std::atomic<int> running = 0;
    std::atomic<int> overlaps = 0;
    std::vector<int> order; // written only by the queue's blocks
    for (int i = 0; i < 100; ++i)
        queue->async([&, i] {
            if (running++ != 0) ++overlaps;
            if (i % 10 == 0) std::this_thread::sleep_for(1ms);
            order.push_back(i);
            --running;
        });
    ASSERT_TRUE(DispatchMainLoop::runUntilIdle());
    EXPECT_EQ(overlaps, 0);
    ASSERT_EQ(order.size(), 100u);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(order[i], i);
}

// Each block waits for the other one; run one after the other they would both give up.
TEST_F(QueueTest, GlobalQueuesRunBlocksSideBySide) {
    const std::pair<DispatchQoS, DispatchQoS> cases[] = {
        {DispatchQoS::Default, DispatchQoS::Default},
        {DispatchQoS::Background, DispatchQoS::UserInitiated},
        {DispatchQoS::Utility, DispatchQoS::Unspecified},
    };
    for (auto [first, second] : cases) {
        std::atomic<int> arrived = 0;
        std::atomic<int> met = 0;
        auto meet = [&] {
            ++arrived;
            auto giveUp = std::chrono::steady_clock::now() + 5s;
            while (arrived < 2 && std::chrono::steady_clock::now() < giveUp)
                std::this_thread::yield();
            if (arrived == 2) ++met;
        };
        DispatchQueue::global(first)->async(meet);
        DispatchQueue::global(second)->async(meet);
        ASSERT_TRUE(DispatchMainLoop::runUntilIdle());
        EXPECT_EQ(met, 2) << static_cast<int>(first) << "/" << static_cast<int>(second);
    }
}

TEST_F(QueueTest, SyncReturnsAfterTheBlockHasRun) {
    struct Case {
        std::shared_ptr<DispatchQueue> queue;
        bool waitsForEarlierBlocks;
    };
    const Case cases[] = {{DispatchQueue::makeSerial("test.sync"), true},
                          {DispatchQueue::global(DispatchQoS::UserInitiated), false}};
    for (const auto& c : cases) {
        std::atomic<bool> earlierDone = false;
        c.queue->async([&] {
            std::this_thread::sleep_for(20ms);
            earlierDone = true;
        });
        int value = 0;
        bool sawEarlier = false;
        std::thread([&] { c.queue->sync([&] { value = 7, sawEarlier = earlierDone; }); }).join();
        EXPECT_EQ(value, 7) << c.queue->label();
        if (c.waitsForEarlierBlocks) {
            EXPECT_TRUE(sawEarlier) << c.queue->label();
        }
        ASSERT_TRUE(DispatchMainLoop::runUntilIdle());
    }
}

TEST_F(QueueTest, ReleasedSerialQueueStillRunsItsPendingWorkThenGoesAway) {
    auto queue = DispatchQueue::makeSerial("test.released");
    std::weak_ptr<DispatchQueue> weak = queue;
    std::atomic<bool> release = false;
    std::vector<int> ran;
    queue->async([&] {
        while (!release)
            std::this_thread::sleep_for(1ms);
        ran.push_back(1);
    });
    queue->async([&] { ran.push_back(2); });
    queue.reset();
    EXPECT_FALSE(weak.expired());
    release = true;
    ASSERT_TRUE(DispatchMainLoop::runUntilIdle());
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_TRUE(weak.expired());
}
