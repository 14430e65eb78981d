// The root's events under a hand-ticked frame loop, and the dispatcher's hand-over from worker threads.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "net/rest/persistent_root.hpp"
#include "net/rest/thread_dispatcher.hpp"

namespace {

using net::rest::PersistentRoot;
using net::rest::ThreadDispatcher;

struct Frames
{
    platform::frame::FrameLoop loop;
    platform::async::Scheduler scheduler;
    PersistentRoot root{loop, scheduler};
    void Step() { loop.Step(1.0 / 60.0); }
};

TEST(PersistentRoot, CountingEventsFollowUpdatedInACycleOfThirty)
{
    Frames frames;
    std::string log;
    std::vector<platform::events::Subscription> subs;
    subs.push_back(frames.root.Started.Subscribe([&] { log += "S"; }));
    subs.push_back(frames.root.Updated.Subscribe([&](float) { log += "u"; }));
    subs.push_back(frames.root.Updated10.Subscribe([&] { log += "10"; }));
    subs.push_back(frames.root.Updated15.Subscribe([&] { log += "15"; }));
    subs.push_back(frames.root.Updated30.Subscribe([&] { log += "30"; }));
    std::vector<std::string> byFrame;
    for (int frame = 1; frame <= 31; ++frame) {
        log.clear();
        frames.Step();
        byFrame.push_back(log);
    }
    EXPECT_EQ(byFrame[0], "Su");
    EXPECT_EQ(byFrame[9], "u10");
    EXPECT_EQ(byFrame[14], "u15");
    EXPECT_EQ(byFrame[19], "u10");
    EXPECT_EQ(byFrame[29], "u101530");
    EXPECT_EQ(byFrame[30], "u"); // frame 31 is frame 1 of the next cycle
    EXPECT_EQ(frames.root.FrameInCycle(), 1);
}

TEST(PersistentRoot, CountsWithoutListenersAndRaisesQuitAndPause)
{
    Frames frames;
    for (int frame = 0; frame < 45; ++frame) {
        frames.Step();
    }
    EXPECT_EQ(frames.root.FrameInCycle(), 15);
    std::string log;
    std::vector<platform::events::Subscription> subs;
    subs.push_back(frames.root.ApplicationPause.Subscribe([&](bool paused) { log += paused ? "P" : "R"; }));
    subs.push_back(frames.root.ApplicationQuit.Subscribe([&] { log += "Q"; }));
    frames.loop.SetPaused(true);
    frames.loop.SetPaused(false);
    frames.loop.Quit();
    EXPECT_EQ(log, "PRQ");
}

TEST(ThreadDispatcher, QueuedActionsRunAtTheNextFrameInOrderAndAreFlushedOnQuit)
{
    Frames frames;
    ThreadDispatcher dispatcher(frames.scheduler.Dispatcher(), frames.root);
    EXPECT_TRUE(dispatcher.IsMainThread());
    std::string log;
    dispatcher.Invoke([&] { log += "a"; }); // on the main thread too it waits for the frame
    EXPECT_EQ(log, "");
    std::thread worker([&] {
        EXPECT_FALSE(dispatcher.IsMainThread());
        dispatcher.Invoke([&] { log += "b"; });
        dispatcher.Invoke([&] { log += "c"; });
    });
    worker.join();
    frames.Step();
    EXPECT_EQ(log, "abc");
    dispatcher.Invoke([&] { log += "d"; });
    frames.loop.Quit();
    EXPECT_EQ(log, "abcd");
}

} // namespace
