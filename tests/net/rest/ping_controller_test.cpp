// The health ping under hand-ticked frame time: the short and long cycles, the first Start winning, forced pings
// and their completions, state changes reported once, maintenance never reported, and one ping at a time.
#include <gtest/gtest.h>

#include <atomic>

#include "tests/net/rest/rest_stack.hpp"

namespace {

using net::rest::BaseTimer;
using net::rest::PingController;
using rest_test::Reply;
using rest_test::RestStack;

enum class Mode { Down, Healthy, Maintenance, Hang, OtherText };

struct PingRig
{
    explicit PingRig(const std::string& name)
        : server([this](const bh_test::RecordedRequest&) {
              switch (mode.load()) {
              case Mode::Healthy:
                  return Reply(200, "Healthy");
              case Mode::Maintenance:
                  return Reply(403, "<html>Web App - Unavailable</html>");
              case Mode::Hang:
                  return Reply(200, "", bh_test::CannedReply::Kind::Hang);
              case Mode::OtherText:
                  return Reply(200, "healthy");
              case Mode::Down:
                  break;
              }
              return Reply(503, "");
          }),
          stack(name)
    {
        stack.SetServer(server.BaseUrl());
    }

    PingController& Ping() { return stack.Get<PingController>(); }
    std::size_t Sent() const { return server.Requests().size(); }

    // Frame time in steps of a quarter second; every reply is in before the next step.
    void Run(float seconds)
    {
        for (float t = 0.0F; t < seconds - 0.01F; t += 0.25F) {
            stack.Frame(0.25F);
            stack.Settle(0.0F);
        }
    }

    std::atomic<Mode> mode{Mode::Down};
    bh_test::LoopbackHttpServer server;
    RestStack stack;
};

TEST(PingController, ShortCycleWhileOfflineLongOnceOnlineAndChangesReportedOnce)
{
    PingRig rig("ping_cycles");
    EXPECT_EQ(&rig.stack.Get<net::rest::IPingController>(), &rig.Ping()); // the start-up state's interface
    std::vector<bool> states;
    std::vector<std::pair<bool, bool>> events;
    const auto heard = rig.Ping().ServerConnectionChanged.Subscribe(
        [&](bool online, bool maintenance) { events.emplace_back(online, maintenance); });
    rig.Ping().Start(1.0F, 2.0F, [&](bool online) { states.push_back(online); });
    rig.Run(3.0F);
    EXPECT_EQ(rig.Sent(), 3u); // one a second while down, and no change to report
    EXPECT_TRUE(states.empty());

    rig.mode = Mode::Healthy;
    rig.Run(1.0F);
    EXPECT_EQ(rig.Sent(), 4u);
    EXPECT_TRUE(rig.Ping().IsServerOnline());
    rig.Run(4.0F);
    EXPECT_EQ(rig.Sent(), 6u); // one every two seconds while up
    EXPECT_EQ(states, (std::vector<bool>{true}));

    rig.mode = Mode::Maintenance; // offline, and maintenance is never reported
    rig.Run(2.0F);
    EXPECT_FALSE(rig.Ping().IsServerOnline());
    EXPECT_FALSE(rig.Ping().IsServerMaintenance());
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
    EXPECT_EQ(events, (std::vector<std::pair<bool, bool>>{{true, false}, {false, false}}));
}

TEST(PingController, TheFirstStartStaysAndAForcedOutcomeResizesTheRunningCycle)
{
    PingRig rig("ping_first_start");
    int firstCalls = 0;
    int secondCalls = 0;
    rig.Ping().Start(1.0F, 2.0F, [&](bool) { ++firstCalls; });
    rig.Ping().Start(5.0F, 5.0F, [&](bool) { ++secondCalls; });
    rig.Run(0.5F);
    rig.mode = Mode::Healthy;
    std::vector<std::pair<bool, bool>> completions;
    rig.Ping().ForcePing([&](bool online, bool maintenance) { completions.emplace_back(online, maintenance); });
    rig.stack.Settle(0.0F);
    EXPECT_EQ(completions, (std::vector<std::pair<bool, bool>>{{true, false}}));
    EXPECT_EQ(rig.Sent(), 1u);
    rig.Run(1.25F); // t = 1.75: the short cycle would have pinged at 1
    EXPECT_EQ(rig.Sent(), 1u);
    rig.Run(0.25F); // t = 2: the cycle under way became two seconds long
    EXPECT_EQ(rig.Sent(), 2u);
    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(secondCalls, 0);

    // A forced ping that changes nothing still completes, once.
    rig.Ping().ForcePing([&](bool online, bool maintenance) { completions.emplace_back(online, maintenance); });
    rig.stack.Settle(0.0F);
    EXPECT_EQ(completions.size(), 2u);
    EXPECT_EQ(firstCalls, 1);
}

TEST(PingController, ZeroShortIntervalPingsOnlyWhenForcedAndOtherTextIsOffline)
{
    PingRig rig("ping_zero");
    rig.mode = Mode::OtherText;
    int calls = 0;
    rig.Ping().Start(0.0F, 2.0F, [&](bool) { ++calls; });
    rig.Run(5.0F);
    EXPECT_EQ(rig.Sent(), 0u);
    bool completedOnline = true;
    rig.Ping().ForcePing([&](bool online, bool) { completedOnline = online; });
    rig.stack.Settle(0.0F);
    EXPECT_EQ(rig.Sent(), 1u);
    EXPECT_FALSE(completedOnline); // "healthy" is not "Healthy"
    EXPECT_EQ(calls, 0);
}

TEST(PingController, OnePingAtATime)
{
    PingRig rig("ping_one_at_a_time");
    rig.mode = Mode::Hang;
    rig.Ping().Start(1.0F, 2.0F, nullptr);
    for (int frame = 0; frame < 20; ++frame) { // five seconds of cycles while the first ping hangs
        rig.stack.Frame(0.25F);
    }
    int completions = 0;
    rig.Ping().ForcePing([&](bool online, bool) {
        ++completions;
        EXPECT_FALSE(online);
    });
    rig.stack.RunUntil([&] { return rig.Sent() == 1u; }, 0.0F);
    EXPECT_EQ(rig.Sent(), 1u);
    EXPECT_EQ(rig.stack.Get<net::rest::WebClient>().ExecutingRequestsCount(), 1);
    EXPECT_EQ(rig.stack.Get<net::rest::WebClient>().WaitingRequestsCount(), 0);

    rig.stack.clock->Advance(std::chrono::seconds(16)); // the hanging ping times out
    rig.stack.Settle(0.0F);
    EXPECT_EQ(completions, 1);
    rig.mode = Mode::Healthy;
    rig.Run(1.0F);
    EXPECT_EQ(rig.Sent(), 2u);
    EXPECT_TRUE(rig.Ping().IsServerOnline());
}

TEST(BaseTimer, OneCycleWithoutLoopAndAFallingPercentInReverse)
{
    int ends = 0;
    BaseTimer timer([&] { ++ends; });
    timer.Start(1.0F, true);
    std::vector<float> percents;
    timer.AddCallbackOfEachTick([&] { percents.push_back(timer.Percent); });
    for (int i = 0; i < 8; ++i) {
        timer.Update(0.25F);
    }
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(timer.IsEnabled);
    EXPECT_EQ(percents, (std::vector<float>{0.75F, 0.5F, 0.25F, 0.0F}));
    timer.Start(-1.0F, false);
    EXPECT_FALSE(timer.IsEnabled);
    timer.IsLoop = true;
    timer.Start(0.5F, false);
    timer.Update(1.0F);
    timer.Update(0.5F);
    EXPECT_EQ(ends, 3);
    EXPECT_TRUE(timer.IsEnabled);
    timer.Stop(true);
    EXPECT_EQ(ends, 4);
    EXPECT_FALSE(timer.IsEnabled);
}

} // namespace
