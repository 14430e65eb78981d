/*
 * Drives a frame loop by hand with chosen time steps and checks the order of its hooks, its
 * clocks, its pause and quit notices and how long it waits after a frame. No real time passes: the
 * tests pass elapsed seconds to Step and read the results back. Hooks stay registered while their
 * returned handles live, so the tests keep those handles in locals. One test also loads scenes
 * under a host node and follows which objects survive the change.
 */
#include "platform/frame/frame_loop.hpp"
#include "platform/frame/scene_manager.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::frame {
namespace {

TEST(FrameLoop, FixedStepsFollowTheAccumulatedTimeBeforeUpdateAndLateUpdate)
{
    FrameLoop loop;
    loop.SetFixedDeltaTime(0.02);
    std::vector<std::string> order;
    // The handle has to be kept: a discarded one would unsubscribe the hook at once and no fixed
    // steps would be recorded.
    const auto fixed = loop.AddFixedUpdate([&](const FrameTime& t) {
        EXPECT_DOUBLE_EQ(t.deltaTime, 0.02);
        order.push_back("fixed");
    });
    const auto update = loop.AddUpdate([&](const FrameTime&) { order.push_back("update"); });
    const auto late = loop.AddLateUpdate([&](const FrameTime&) { order.push_back("late"); });

    loop.Step(0.05); // two fixed steps, 0.01 carried over
    EXPECT_EQ(order, (std::vector<std::string>{"fixed", "fixed", "update", "late"}));
    order.clear();
    loop.Step(0.01); // the carried 0.01 completes a step
    EXPECT_EQ(order, (std::vector<std::string>{"fixed", "update", "late"}));
    order.clear();
    // The previous step used up the carried time, so 0.005 stays below the 0.02 step and no fixed
    // hook runs. The three frames add up to 0.05 + 0.01 + 0.005 = 0.065.
    loop.Step(0.005);
    EXPECT_EQ(order, (std::vector<std::string>{"update", "late"}));
    EXPECT_NEAR(loop.Time().time, 0.065, 1e-9);
    EXPECT_EQ(loop.Time().frameCount, 3u);
}

TEST(FrameLoop, TimeScaleSlowsScaledTimeOnlyAndStallsAreCapped)
{
    FrameLoop loop;
    int fixed = 0;
    const auto counting = loop.AddFixedUpdate([&](const FrameTime&) { ++fixed; });
    loop.SetTimeScale(0.5);
    loop.Step(0.1);
    EXPECT_DOUBLE_EQ(loop.Time().deltaTime, 0.05);
    EXPECT_DOUBLE_EQ(loop.Time().unscaledDeltaTime, 0.1);
    // Fixed steps draw on scaled time. Two fit into the scaled 0.05, which puts the default step
    // above 0.0167 and at most 0.025; the unscaled 0.1 would have run at least four.
    EXPECT_EQ(fixed, 2);
    loop.SetTimeScale(0);
    loop.Step(0.1);
    EXPECT_EQ(fixed, 2) << "paused time runs no fixed steps";

    loop.SetTimeScale(1);
    loop.Step(10); // a stall
    // The ten seconds are cut to a third of a second before they reach the clocks, so even the
    // unscaled delta does not show the full stall.
    EXPECT_NEAR(loop.Time().unscaledDeltaTime, 1.0 / 3.0, 1e-9);
    // A third of a second would hold at least thirteen default steps, so this bound shows a
    // separate limit on steps, beyond the cap on the delta.
    EXPECT_LE(fixed, 2 + 8) << "at most eight fixed steps per frame";
}

TEST(FrameLoop, HooksRemovedDuringAFrameAreNotCalledAgainAndNoticesComeOnce)
{
    FrameLoop loop;
    int a = 0, b = 0;
    events::Subscription hookB;
    const auto hookA = loop.AddUpdate([&](const FrameTime&) {
        ++a;
        // Runs in the first frame before the second hook has had its turn, so that hook is never
        // called and b stays 0. In the second frame the handle is already empty and resetting it
        // again does nothing.
        hookB.Reset();
    });
    hookB = loop.AddUpdate([&](const FrameTime&) { ++b; });
    loop.Step(0.016);
    loop.Step(0.016);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 0);

    std::vector<bool> pauses;
    int quits = 0;
    auto pauseSub = loop.AddPauseListener([&](bool p) { pauses.push_back(p); });
    auto quitSub = loop.AddQuitListener([&] { ++quits; });
    // Listeners hear changes only: the repeated true adds no entry, which leaves one true and one
    // false. The second Quit below is silent in the same way.
    loop.SetPaused(true);
    loop.SetPaused(true);
    loop.SetPaused(false);
    loop.Quit();
    loop.Quit();
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(loop.QuitRequested());
    EXPECT_DOUBLE_EQ(loop.FrameBudget(), 1.0 / 60);
    // A step of zero could never use up the accumulated time, so it is refused with an exception.
    EXPECT_THROW(loop.SetFixedDeltaTime(0), std::invalid_argument);
}

TEST(FrameLoop, AQuitRequestHeldBackLeavesTheLoopRunning)
{
    FrameLoop loop;
    int quits = 0;
    bool hold = true;
    auto quitSub = loop.AddQuitListener([&] { ++quits; });
    // The handler answers through the reference and reads hold afresh at each request. The first
    // Quit is therefore refused and the second allowed. A refused request must leave no trace, or
    // the listener count would not go from 0 to exactly 1.
    auto requestSub = loop.AddQuitRequestHandler([&](bool& allowed) { allowed = !hold; });
    loop.Quit();
    EXPECT_FALSE(loop.QuitRequested());
    EXPECT_EQ(quits, 0);
    hold = false;
    loop.Quit();
    EXPECT_TRUE(loop.QuitRequested());
    EXPECT_EQ(quits, 1);
}

TEST(FrameLoop, HooksMayRemoveThemselvesAndAddOthersWhileTheyRun)
{
    FrameLoop loop;
    std::vector<std::string> calls;
    events::Subscription once;
    std::vector<events::Subscription> added;
    // Captures large enough to live outside the function object's own buffer, so a use after free shows.
    const std::string tag(64, 'x');
    once = loop.AddUpdate([&, tag](const FrameTime&) {
        // The hook gives up its own subscription and then still reads tag, which lives in the
        // running callback. The loop must keep that callback alive until it returns.
        once.Reset();
        calls.push_back("once " + std::to_string(tag.size()));
    });
    const auto adder = loop.AddUpdate([&, tag](const FrameTime&) {
        // In the first frame only one entry precedes this hook, so it adds twenty. In the second
        // frame the list was cleared, so it adds twenty more, and these do not run until a later
        // frame.
        if (calls.size() < 3) {
            for (int i = 0; i < 20; ++i) { // enough to make the list grow
                added.push_back(loop.AddUpdate([&calls](const FrameTime&) { calls.push_back("added"); }));
            }
        }
        calls.push_back("adder " + std::to_string(tag.size()));
    });
    loop.Step(0.016);
    EXPECT_EQ(calls, (std::vector<std::string>{"once 64", "adder 64"})) << "added hooks start next frame";
    calls.clear();
    loop.Step(0.016);
    // One call from the adder plus twenty from the hooks added in the first frame.
    EXPECT_EQ(calls.size(), 21u) << "the removed hook is gone, the twenty added ones ran";
}

TEST(Scenes, LoadingASceneUnloadsThePreviousOneAndKeepsPersistentObjects)
{
    ui::Node host("canvas");
    SceneManager scenes(host);
    std::vector<std::string> events;
    scenes.OnLoaded([&](const std::string& s) { events.push_back("loaded " + s); });
    scenes.OnUnloaded([&](const std::string& s) { events.push_back("unloaded " + s); });
    // These references turn false once their node is destroyed, which lets the test look at
    // objects of an unloaded scene without touching freed memory.
    ui::NodeRef logoChild, kept;
    scenes.Register("LogoScene", [&](ui::Node& root) {
        logoChild = root.CreateChild("logo").Ref();
        kept = root.CreateChild("input manager").Ref();
        // The mark is set while the scene is being built, so it is in place long before the next
        // load tears that scene down.
        scenes.DontDestroyOnLoad(*kept.Get());
    });
    scenes.Register("ApplicationScene", [&](ui::Node& root) { root.CreateChild("app"); });

    scenes.Load("LogoScene");
    EXPECT_EQ(scenes.ActiveScene(), "LogoScene");
    ASSERT_TRUE(logoChild);
    scenes.Load("ApplicationScene");
    EXPECT_FALSE(logoChild) << "the logo scene's objects are gone";
    EXPECT_TRUE(kept) << "objects marked to survive stay";
    EXPECT_NE(scenes.SceneRoot()->Find("app"), nullptr);
    // An unknown name must be detected before the current scene is unloaded. The event list below
    // confirms it, since the failed load adds neither an unloaded nor a loaded entry.
    EXPECT_THROW(scenes.Load("Missing"), std::out_of_range);
    EXPECT_EQ(scenes.ActiveScene(), "ApplicationScene") << "a failed load keeps the current scene";
    EXPECT_EQ(events, (std::vector<std::string>{"loaded LogoScene", "unloaded LogoScene", "loaded ApplicationScene"}));
}

// After a frame that showed nothing new the runner rests up to the next tick of the still rate; any other frame
// waits out its budget as before.
TEST(FrameLoop, AStillFrameRestsUntilTheNextTickOfTheStillRate)
{
    // The begun, spent and wait values are in seconds: when the frame started on the clock, how
    // long it took, and how long the loop should then wait.
    struct Case
    {
        const char* what;
        bool still, paused;
        int stillFps;
        double begun, spent, wait;
    };
    // At 20 frames a second the ticks lie 0.05 apart. A frame begun at 1.010 that took 0.004 ends
    // at 1.014, so it waits 0.036 until 1.050. One begun at 0.9995 counts as the tick at 1.0, ends
    // at 1.0005 and waits 0.0495 for the same 1.050. One ending at 1.046 has only 0.004 to go, so
    // the longer budget wait wins. The paused wait is 0.25 less the time spent, not aligned to a
    // tick.
    const Case cases[] = {
        {"a drawn frame waits out its budget", false, false, 20, 1.000, 0.004, 1.0 / 60 - 0.004},
        {"a drawn frame over its budget does not wait", false, false, 20, 1.000, 0.030, 0},
        {"a still frame rests to the next tick", true, false, 20, 1.010, 0.004, 0.036},
        {"a frame woken just before its tick belongs to it", true, false, 20, 0.9995, 0.001, 0.0495},
        {"a still frame never rests less than its budget", true, false, 20, 1.045, 0.001, 1.0 / 60 - 0.001},
        {"no still rate, no rest", true, false, 0, 1.010, 0.004, 1.0 / 60 - 0.004},
        {"a paused loop idles at four frames a second", true, true, 20, 1.010, 0.004, 0.246},
    };
    for (const Case& c : cases) {
        FrameLoop loop;
        loop.SetStillFrameRate(c.stillFps);
        loop.SetPaused(c.paused);
        loop.Step(0.016);
        if (c.still) {
            // Must come after Step, because a new frame clears the mark; the second Step below
            // checks exactly that.
            loop.NoteStillFrame();
        }
        EXPECT_EQ(loop.FrameWasStill(), c.still) << c.what;
        EXPECT_NEAR(loop.WaitAfterFrame(c.begun, c.spent), c.wait, 1e-9) << c.what;
        loop.Step(0.016);
        EXPECT_FALSE(loop.FrameWasStill()) << c.what << ": the next frame starts unsaid";
    }
}

} // namespace
} // namespace platform::frame
