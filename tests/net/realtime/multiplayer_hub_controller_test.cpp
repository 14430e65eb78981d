// The hub front: the handler table (event in, notice or command out, with its log lines), operation results, and
// its requests with their log lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contract/events/base_event.hpp"
#include "tests/net/realtime/front_rig.hpp"

namespace net::realtime {
namespace {

namespace C = contract;
using bh_test::FrontRig;

// One row of the handler table: the event put in, and everything that must be seen coming out. An
// empty Out is a claim too: the event raises none of the subscribed notices and publishes no
// command.
struct EventCase
{
    const char* Name;
    C::BaseEvent Event;
    std::vector<std::string> Out; // notices raised and commands published, in order
    // Compared as a prefix, so a row can stop after "at " and leave out the part of the line that
    // changes from run to run.
    std::string Line;             // the front's log line, or its beginning
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// EventCase. Without it a failure would print the raw bytes of the struct instead of the case
// name.
void PrintTo(const EventCase& c, std::ostream* os)
{
    *os << c.Name;
}

// Shared by the rows and the subscribers below, which compare the id they receive with it; a row
// with another id would fail inside the callback.
const C::Guid kId = C::Guid::Parse("6f9619ff-8b86-d011-b42d-00cf4fc964ff");

std::vector<EventCase> EventCases()
{
    const std::string handled = "MultiplayerHubController, Realtime event handled: ";
    // Numbers in Out come from the event's content: one player gives "OnLobbyOptionsUpdated 1",
    // two lobbies give "OnLobbyListUpdated 2", and Kicked gives 2 as an integer. A session notice
    // publishes its command only when it carries a game id, yet both forms are logged as handled.
    // The last two rows show the paths without a handler: a game event and an empty event each end
    // in a warning and nothing else.
    return {
        {"GameChat", C::GameChatEvent{}, {"OnChatMessageReceived"}, handled + "GameChatMessage at "},
        {"LobbyChat", C::LobbyChatEvent{}, {"OnLobbyChatMessageReceived"}, handled + "LobbyChatMessage at "},
        {"LobbyLoaded", C::LobbyLoadedEvent{}, {"OnLobbyLoaded"}, handled + "LobbyLoaded at "},
        {"LobbyOptionsUpdated",
         C::LobbyOptionsUpdatedEvent{{C::LobbyPlayerInfoDto{}}, {}},
         {"OnLobbyOptionsUpdated 1"},
         handled + "LobbyOptionsUpdated at "},
        {"ReadyState",
         C::LobbyPlayerReadyStateUpdatedEvent{kId, true},
         {"OnLobbyPlayerReadyStateUpdated true"},
         handled + "LobbyPlayerReadyStateUpdated at "},
        {"PlayerJoined", C::LobbyPlayerJoinedEvent{}, {"OnLobbyPlayerJoined"}, handled + "LobbyPlayerJoined at "},
        {"PlayerLeft", C::LobbyPlayerLeftEvent{kId}, {"OnLobbyPlayerLeft"}, handled + "LobbyPlayerLeft at "},
        {"TimerStarted",
         C::LobbyAcceptReadyTimerStartedEvent{15},
         {"OnLobbyAcceptReadyTimerStarted 15"},
         handled + "LobbyAcceptReadyTimerStarted at "},
        {"TimerAborted",
         C::LobbyAcceptReadyTimerAbortedEvent{{C::LobbyPlayerInfoDto{}}},
         {"OnLobbyAcceptReadyTimerAborted"},
         handled + "LobbyAcceptReadyTimerAborted at "},
        {"ListUpdated",
         C::LobbyListUpdatedEvent{{C::LobbyDto{}, C::LobbyDto{}}},
         {"OnLobbyListUpdated 2"},
         handled + "LobbyListUpdated at "},
        {"LobbyGameInitializing",
         C::LobbyGameInitializingEvent{kId},
         {"OnLobbyGameInitializing"},
         handled + "LobbyGameInitializing at "},
        {"ForceExit",
         C::LobbyForceExitEvent{C::ForceExitReason::Kicked},
         {"OnLobbyForceExitEvent 2"},
         handled + "LobbyForceExit at "},
        {"GameInitialize", C::GameInitializeEvent{}, {"OnGameInitializing"}, handled + "GameInitialize at "},
        {"GameStarted", C::GameStartedEvent{}, {"OnGameStarted"}, handled + "GameStarted at "},
        {"SessionWithGame", C::PlayerSessionInfoEvent{kId}, {"PlayerSessionCmd"}, handled + "PlayerSessionInfo at "},
        {"SessionWithoutGame", C::PlayerSessionInfoEvent{}, {}, handled + "PlayerSessionInfo at "},
        {"GameComplete", C::GameCompleteEvent{}, {"GameCompleteCmd"}, handled + "GameComplete at "},
        {"PlayerDisabled", C::PlayerDisabledEvent{kId}, {"PlayerDisabledCmd"}, handled + "PlayerDisabled at "},
        {"GameEventIsNotTheFronts", C::DiceThrowEvent{}, {}, "warning: Unhandled realtime event type: DiceThrow"},
        {"NoEvent", C::BaseEvent{}, {}, "warning: Received a null or invalid realtime event response."},
    };
}

class MultiplayerHubControllerEvents : public ::testing::TestWithParam<EventCase>
{
};

// Subscribes to the notices first, raises one event, then compares the whole output list. Because
// the list must match exactly, an extra notice from the wrong handler fails the row just as a
// missing one does.
TEST_P(MultiplayerHubControllerEvents, TurnEachEventIntoItsNoticeOrCommand)
{
    FrontRig rig;
    std::vector<std::string> out;
    auto& n = rig.front.Notifications();
    // Holds the handles until the test ends, so the subscriptions last through Raise. It is
    // declared after the output list and the rig, and is therefore destroyed before both.
    std::vector<platform::events::Subscription> subscriptions;
    subscriptions.push_back(n.OnGameInitializing.Subscribe([&] { out.push_back("OnGameInitializing"); }));
    subscriptions.push_back(n.OnGameStarted.Subscribe([&] { out.push_back("OnGameStarted"); }));
    subscriptions.push_back(n.OnChatMessageReceived.Subscribe([&](auto&) { out.push_back("OnChatMessageReceived"); }));
    subscriptions.push_back(
        n.OnLobbyChatMessageReceived.Subscribe([&](auto&) { out.push_back("OnLobbyChatMessageReceived"); }));
    subscriptions.push_back(n.OnLobbyLoaded.Subscribe([&](auto&) { out.push_back("OnLobbyLoaded"); }));
    subscriptions.push_back(n.OnLobbyOptionsUpdated.Subscribe(
        [&](auto&, auto& players) { out.push_back("OnLobbyOptionsUpdated " + std::to_string(players.size())); }));
    subscriptions.push_back(n.OnLobbyPlayerReadyStateUpdated.Subscribe([&](auto& id, bool ready) {
        // The id is checked here rather than written to the output, so the expected strings in the
        // table stay short.
        EXPECT_EQ(id, kId);
        out.push_back(std::string("OnLobbyPlayerReadyStateUpdated ") + (ready ? "true" : "false"));
    }));
    subscriptions.push_back(n.OnLobbyPlayerJoined.Subscribe([&](auto&) { out.push_back("OnLobbyPlayerJoined"); }));
    subscriptions.push_back(n.OnLobbyPlayerLeft.Subscribe([&](auto& id) {
        EXPECT_EQ(id, kId);
        out.push_back("OnLobbyPlayerLeft");
    }));
    subscriptions.push_back(n.OnLobbyAcceptReadyTimerStarted.Subscribe(
        [&](std::int32_t s) { out.push_back("OnLobbyAcceptReadyTimerStarted " + std::to_string(s)); }));
    subscriptions.push_back(
        n.OnLobbyAcceptReadyTimerAborted.Subscribe([&] { out.push_back("OnLobbyAcceptReadyTimerAborted"); }));
    subscriptions.push_back(n.OnLobbyGameInitializing.Subscribe([&](auto& id) {
        EXPECT_EQ(id, kId);
        out.push_back("OnLobbyGameInitializing");
    }));
    subscriptions.push_back(n.OnLobbyListUpdated.Subscribe(
        [&](auto& lobbies) { out.push_back("OnLobbyListUpdated " + std::to_string(lobbies.size())); }));
    subscriptions.push_back(n.OnLobbyForceExitEvent.Subscribe([&](C::ForceExitReason reason) {
        out.push_back("OnLobbyForceExitEvent " + std::to_string(static_cast<int>(reason)));
    }));

    rig.Raise(GetParam().Event);
    // Commands are appended after the notices whatever their real order in time. A row that
    // expected both would have to list its notices first.
    out.insert(out.end(), rig.commands.published.begin(), rig.commands.published.end());
    EXPECT_EQ(out, GetParam().Out);
    // Fatal on purpose: calling back() on an empty vector is undefined, so the next check may only
    // run when there is a line.
    ASSERT_FALSE(rig.log.lines.empty());
    // A search from the end that may start no later than position 0 can only match at the
    // beginning, which makes this a starts-with test. The full line is printed on failure.
    EXPECT_EQ(rig.log.lines.back().rfind(GetParam().Line, 0), 0u) << rig.log.lines.back();
}

// The case name becomes part of the test name, so each Name has to be unique and made of letters
// and digits only.
INSTANTIATE_TEST_SUITE_P(Table, MultiplayerHubControllerEvents, ::testing::ValuesIn(EventCases()),
                         [](const auto& testCase) { return std::string(testCase.param.Name); });

// The same event is raised three times: before, during and after a game session handler is
// registered. The front publishes its command the first and third time and stays silent the second
// time.
TEST(MultiplayerHubController, AGameSessionOwnsTheGameCompleteCommandWhileItRuns)
{
    FrontRig rig;
    // Another listener is no game session.
    auto listener = rig.hub.AddRealtimeEventHandler([](const C::RealtimeEventResponse&) {});
    rig.Raise(C::GameCompleteEvent{});
    EXPECT_EQ(rig.commands.published, std::vector<std::string>{"GameCompleteCmd"});
    // Emptied so that the next check sees only what the second event publishes.
    rig.commands.published.clear();
    auto session = rig.hub.AddGameSessionEventHandler([](const C::RealtimeEventResponse&) {});
    rig.Raise(C::GameCompleteEvent{});
    EXPECT_TRUE(rig.commands.published.empty());
    // Ending the session handler's subscription is enough to give the command back to the front;
    // nothing has to be restarted.
    session.Reset();
    rig.Raise(C::GameCompleteEvent{});
    EXPECT_EQ(rig.commands.published, std::vector<std::string>{"GameCompleteCmd"});
}

// The other tests raise events without calling InitAsync themselves, so the call here is a
// repeated start. A second subscription would show up twice: as a duplicate command and as a
// realtime count of 2.
TEST(MultiplayerHubController, EveryOperationResultIsLoggedAndPublishedOnceHoweverOftenItStarts)
{
    FrontRig rig;
    rig.front.InitAsync();
    C::OperationResultEvent result;
    result.OperationType = static_cast<C::OperationType>(3);
    result.IsSuccess = false;
    rig.hub.Raise(result);
    EXPECT_EQ(rig.commands.published, std::vector<std::string>{"OperationResultCmd"});
    EXPECT_EQ(rig.log.lines.back().rfind("MultiplayerHubController, Operation Result: ", 0), 0u);
    // The flag is logged as "False" with a capital letter, unlike the JSON spelling, so the text
    // is part of what is checked.
    EXPECT_NE(rig.log.lines.back().find(" | Success: False"), std::string::npos);
    EXPECT_EQ(rig.hub.realtime.Count(), 1u);
    // Dispose has to drop both kinds of subscription, realtime and operation; one left behind
    // would keep its list from being empty.
    rig.front.Dispose();
    EXPECT_TRUE(rig.hub.realtime.Empty());
    EXPECT_TRUE(rig.hub.operations.Empty());
}

// Three requests are started before any is answered, so the recorded sends, the tasks and the log
// can each be matched by position.
TEST(MultiplayerHubController, RequestsSendTheirRecordAndLogTheOutcome)
{
    FrontRig rig;
    C::GameOptionsDto options;
    options.BarbariansDelay = 4;
    options.Immunity = static_cast<C::ImmunityType>(1);
    auto update = rig.front.UpdateLobbyOptionsAsync(options);
    auto join = rig.front.JoinLobbyAsync(std::nullopt, std::string(), std::nullopt);
    auto lobbies = rig.front.GetLobbiesAsync(C::GameType::Daily);
    ASSERT_EQ(rig.hub.sent.size(), 3u);
    EXPECT_EQ(rig.hub.sent[0].Method, "Lobby_UpdateOptions");
    // Parsed instead of compared as text, so the order of the keys does not matter here.
    const auto sentOptions = nlohmann::json::parse(rig.hub.sent[0].Argument);
    EXPECT_EQ(sentOptions["barbariansDelay"], 4);
    EXPECT_EQ(sentOptions["immunity"], 1);
    // The unset mode is left out of the record altogether. The lobby list request further down
    // differs: its missing timestamp is written as null.
    EXPECT_FALSE(sentOptions.contains("mode"));
    EXPECT_EQ(rig.hub.sent[1].Method, "Lobby_Join");
    // An empty invite code still counts as given and is sent as an empty string; only an absent
    // value counts as missing.
    EXPECT_EQ(nlohmann::json::parse(rig.hub.sent[1].Argument)["inviteCode"], "");
    // Compared as exact text, so key order matters here. The caller passes only Daily, which is
    // sent as 2; the null timestamp and the limit of 10 are filled in by the front.
    EXPECT_EQ(rig.hub.sent[2].Argument, R"({"gameType":2,"lastTimestamp":null,"limit":10})");

    rig.hub.sent[0].Task.TrySetResult();
    rig.hub.sent[1].Task.TrySetException(std::make_exception_ptr(std::runtime_error("Lobby is full.")));
    rig.hub.sent[2].Task.TrySetException(std::make_exception_ptr(std::runtime_error("Nope.")));
    // The answers set above are taken up in this frame, so the outcomes and log lines are checked
    // only after it.
    rig.Frame();
    EXPECT_TRUE(update.IsCompleted() && !session::FailureOf(update));
    ASSERT_TRUE(session::FailureOf(join));
    ASSERT_TRUE(session::FailureOf(lobbies));
    // Three requests leave two lines: the failed lobby list reaches its caller through the task
    // but is not logged by the front.
    EXPECT_EQ(rig.log.lines, (std::vector<std::string>{
                                 "MultiplayerHubController, Lobby update options request sent successfully.",
                                 "MultiplayerHubController, Error joining lobby: Lobby is full.",
                             }));
}

// With all three arguments absent the task has already failed when it is returned. No frame is
// run, nothing is sent and nothing is logged.
TEST(MultiplayerHubController, JoiningWithNothingToJoinByFailsAtOnce)
{
    FrontRig rig;
    auto join = rig.front.JoinLobbyAsync(std::nullopt, std::nullopt, std::nullopt);
    // Has to be fatal, since rethrowing a null exception pointer below would be undefined.
    ASSERT_TRUE(session::FailureOf(join));
    try {
        // Rethrown to check the type as well as the text; an exception of another type is not
        // caught here and fails the test.
        std::rethrow_exception(session::FailureOf(join));
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "At least one parameter must be provided to join a lobby.");
    }
    EXPECT_TRUE(rig.hub.sent.empty());
    EXPECT_TRUE(rig.log.lines.empty());
}

} // namespace
} // namespace net::realtime
