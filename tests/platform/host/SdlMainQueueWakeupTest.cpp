#include "platform/host/SdlMainQueueWakeup.h"

#include "platform/dispatch/DispatchQueue.h"
#include "platform/dispatch/MainLoop.h"

#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

class SdlMainQueueWakeupTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
        wakeup = SdlMainQueueWakeup::create();
        ASSERT_TRUE(wakeup);
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override {
        DispatchMainLoop::setWakeHandler(nullptr);
        DispatchMainLoop::discardPendingForTesting();
        SDL_Quit();
    }

    int queuedWakeEvents() const {
        SDL_Event events[16];
        return SDL_PeepEvents(events, 16, SDL_PEEKEVENT, wakeup->eventType(), wakeup->eventType());
    }

    std::unique_ptr<SdlMainQueueWakeup> wakeup;
};

TEST_F(SdlMainQueueWakeupTest, ManyThreadsPushOneEvent) {
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([this] {
            for (int i = 0; i < 1000; ++i)
                wakeup->wake();
        });
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(queuedWakeEvents(), 1);
}

TEST_F(SdlMainQueueWakeupTest, TakingTheEventArmsTheNextWake) {
    wakeup->wake();
    SDL_Event event;
    ASSERT_EQ(SDL_PollEvent(&event), 1);
    SDL_Event other{};
    other.type = SDL_USEREVENT + 1000;
    EXPECT_FALSE(wakeup->takeIfWakeEvent(other));
    wakeup->wake();
    EXPECT_EQ(queuedWakeEvents(), 0) << "still pending until the loop takes it";
    EXPECT_TRUE(wakeup->takeIfWakeEvent(event));
    wakeup->wake();
    EXPECT_EQ(queuedWakeEvents(), 1);
}

TEST_F(SdlMainQueueWakeupTest, MainQueueWorkFromAnotherThreadEndsTheWait) {
    DispatchMainLoop::setWakeHandler([w = wakeup.get()] { w->wake(); });
    bool ran = false;
    std::thread producer([&ran] {
        for (int i = 0; i < 100; ++i)
            DispatchQueue::main()->async([&ran] { ran = true; });
    });
    SDL_Event event;
    ASSERT_EQ(SDL_WaitEventTimeout(&event, 5000), 1) << "the wait never ended";
    producer.join();
    EXPECT_TRUE(wakeup->takeIfWakeEvent(event));
    EXPECT_LE(queuedWakeEvents(), 1);
    DispatchMainLoop::drainReady();
    EXPECT_TRUE(ran);
}

} // namespace
