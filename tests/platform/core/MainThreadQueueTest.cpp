/*
 * Checks that callbacks posted to MainThreadQueue run on the main thread during a frame, in the
 * order they were posted. The callbacks write to the test's own variables by reference, and
 * Engine::Frame is what runs them. Worker threads are joined before that frame, so every post is
 * already in the queue when it starts.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/core/MainThreadQueue.h"
#include "platform/core/Time.h"
#include "support/EngineFixture.h"
#include "support/WasmSkip.h"

namespace {

using MainThreadQueueTest = EngineFixture;

TEST_F(MainThreadQueueTest, CallbacksPostedFromOtherThreadsRunOnTheMainThreadAtTheNextFrameInOrder) {
    SKIP_IN_WASM("it posts from threads of its own; this wasm build has no threads");
    struct Ran {
        int value;
        std::thread::id thread;
        long long frame;
    };
    std::vector<Ran> ran;
    std::thread worker([&] {
        EXPECT_FALSE(MainThreadQueue::OnMainThread());
        // Each callback takes its own copy of i, because the loop is long over when the callback
        // runs.
        for (int i = 0; i < 5; ++i)
            MainThreadQueue::Post([&, i] {
                ran.push_back({i, std::this_thread::get_id(), Time::frameCount});
            });
    });
    worker.join();
    EXPECT_TRUE(ran.empty());  // nothing runs inside the posting thread or between frames
    Engine::Frame();
    ASSERT_EQ(ran.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(ran[i].value, i);
        EXPECT_EQ(ran[i].thread, MainThreadQueue::MainThreadId());
        EXPECT_EQ(ran[i].frame, 0);
    }
}

TEST_F(MainThreadQueueTest, APostMadeWhileRunningWaitsForTheFrameAfter) {
    std::vector<long long> frames;
    MainThreadQueue::Post([&] {
        frames.push_back(Time::frameCount);
        // If this ran in the same frame, a callback that always posts itself again would never let
        // the frame end.
        MainThreadQueue::Post([&] { frames.push_back(Time::frameCount); });
    });
    Engine::Frame();
    EXPECT_EQ(frames, std::vector<long long>{0});
    Engine::Frame();
    EXPECT_EQ(frames, (std::vector<long long>{0, 1}));
}

TEST_F(MainThreadQueueTest, AThrowingCallbackIsLoggedAndTheOthersStillRun) {
    int after = 0;
    MainThreadQueue::Post([] { throw std::runtime_error("network gone"); });
    MainThreadQueue::Post([&] { ++after; });
    Engine::Frame();
    EXPECT_EQ(after, 1);
    EXPECT_EQ(LoggedCount("network gone"), 1);
    Engine::Frame();  // the frame loop goes on
}

TEST_F(MainThreadQueueTest, ManyThreadsPostingAtOnceLoseNothing) {
    SKIP_IN_WASM("it posts from threads of its own; this wasm build has no threads");
    // A plain int is enough: the threads only post, and all 4 * 250 = 1000 increments happen on
    // the main thread.
    int ran = 0;
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t)
        workers.emplace_back([&] {
            for (int i = 0; i < 250; ++i) MainThreadQueue::Post([&] { ++ran; });
        });
    for (auto& w : workers) w.join();
    Engine::Frame();
    EXPECT_EQ(ran, 1000);
}

TEST_F(MainThreadQueueTest, ShutdownDropsWhatIsStillWaiting) {
    bool ran = false;
    MainThreadQueue::Post([&] { ran = true; });
    Engine::Shutdown();
    Engine::Frame();
    EXPECT_FALSE(ran);
}

}  // namespace
