/*
 * Drives the engine through reconnects, disabled players, completed rounds and forced finishes,
 * then checks what it publishes, schedules and stores. A test typically takes a mark in the event
 * log, acts, and compares the trace since that mark, which keeps the set-up events out of the
 * expectation. The scheduler's records show how often turns and endings were handed on, and
 * State() is read again after an operation to see its stored result.
 */
#include "tests/engine/core/support/engine_fixture.hpp"

#include "engine/core/states/phase_support.hpp"

namespace {

using namespace BrimholtTest;
using namespace BrimholtGameplay::States;
using Strings = std::vector<std::string>;

class HostOperations : public EngineFixture
{
};

TEST_F(HostOperations, AReconnectReplaysTheGameToTheNewConnectionAndKeepsTheTurn)
{
    StartWith({A, B});
    engine.ThrowDice(A);
    const auto deadline = State()->EndTurnTimeUtc;
    // Taken before the reconnects, because a replay must neither extend the deadline nor start
    // another turn with the scheduler.
    const auto turnsBefore = host.scheduler->turnsStarted.size();

    // B returns while off turn and A while on turn; both must get the same complete replay, the
    // second no shorter than the first.
    for (const auto& [player, connection] : {std::pair{B, std::string("b2")}, std::pair{A, std::string("a2")}}) {
        SCOPED_TRACE(connection);
        const auto mark = host.events->Mark();
        engine.ReconnectPlayer(player, connection);
        // Everything goes to the returning connection alone, pieces included: 4 buildings and 4 roads of set-up.
        Strings expected{connection + ":PlayerJoinedEvent", connection + ":PlayerJoinedEvent",
                         connection + ":MapBuiltEvent", connection + ":GameStartedEvent"};
        expected.insert(expected.end(), 4, connection + ":BuildingPlacedEvent");
        expected.insert(expected.end(), 4, connection + ":RoadPlacedEvent");
        expected.push_back(connection + ":PlayerRoundEvent");
        EXPECT_EQ(host.events->Trace(mark), expected);
        // The replay closes with the current round, which names A even when B is the one
        // returning.
        const auto& round = host.events->events.back().As<contract::PlayerRoundEvent>();
        EXPECT_EQ(round.Player.PlayerId, A);
        EXPECT_EQ(round.EndTurnTimeUtc, ToDateTime(deadline));
        EXPECT_EQ(State()->GetPlayerById(player).ConnectionId, connection);
    }
    // The turn in progress goes on: same deadline, no new turn, the dice still thrown.
    const auto state = State();
    EXPECT_EQ(state->EndTurnTimeUtc, deadline);
    EXPECT_TRUE(state->DiceThrownThisTurn);
    EXPECT_EQ(host.scheduler->turnsStarted.size(), turnsBefore);
}

TEST_F(HostOperations, DisablingThePlayerOnTurnOpensTheNextTurnAndAnotherPlayerOnlyIsAnnounced)
{
    StartWith({A, B, C});
    auto mark = host.events->Mark();
    // B is not on turn, so no PlayerRoundEvent follows the announcement.
    engine.DisablePlayer(B);
    EXPECT_EQ(Trace(mark), Strings{"room:PlayerDisabledEvent"});
    EXPECT_TRUE(State()->GetPlayerById(B).Disabled);

    mark = host.events->Mark();
    engine.DisablePlayer(C);
    // Two humans left of three would still play on; one left ends the game.
    EXPECT_EQ(Trace(mark), (Strings{"room:PlayerDisabledEvent", "room:GameCompleteEvent"}));
}

TEST_F(HostOperations, DisablingTheCurrentPlayerSkipsHimFromThenOn)
{
    StartWith({A, B, C});
    const auto mark = host.events->Mark();
    engine.DisablePlayer(A);
    EXPECT_EQ(Trace(mark), (Strings{"room:PlayerDisabledEvent", "room:PlayerRoundEvent"}));
    // The disabling itself opened B's round, so three completions give four entries: B, C, then
    // past A straight to B, and C again.
    engine.PlayerRoundComplete();
    engine.PlayerRoundComplete();
    engine.PlayerRoundComplete();
    EXPECT_EQ(Rounds(mark), (Strings{"B:Move", "C:Move", "B:Move", "C:Move"}));
}

TEST_F(HostOperations, TheEndOfTheGameIsReportedOnceAndFreezesTheGame)
{
    StartWith({A, B});
    const auto mark = host.events->Mark();
    // Of two humans one remains, which is enough to end the game.
    engine.DisablePlayer(B);

    ASSERT_EQ(Trace(mark), (Strings{"room:PlayerDisabledEvent", "room:GameCompleteEvent"}));
    const auto& complete = host.events->events.back();
    // The disabled human's connection is left out of the final statistics.
    EXPECT_EQ(complete.excluded, Strings{Conn(B)});
    // B keeps an entry in the statistics although disabled; only the connection is left out.
    EXPECT_EQ(complete.As<contract::GameCompleteEvent>().Stats.Stats.size(), 2u);
    // An assertion rather than an expectation, since the next line indexes the first element.
    ASSERT_EQ(host.scheduler->finished.size(), 1u);
    EXPECT_EQ(host.scheduler->finished[0], complete.As<contract::GameCompleteEvent>().Stats);
    EXPECT_TRUE(engine.IsGameCompleted());

    // Nothing moves the game on any more, and a second end is never reported.
    const auto after = host.events->Mark();
    const auto stored = State();
    engine.ForceFinish();
    engine.PlayerRoundComplete();
    engine.ThrowDice(A);
    engine.ProcessCommand(std::make_shared<BrimholtGameplay::Triggers::Delay::Bot::BotCompleteRound>(A));
    EXPECT_EQ(Trace(after), Strings{});
    EXPECT_EQ(host.scheduler->finished.size(), 1u);
    EXPECT_EQ(State()->EndTurnTimeUtc, stored->EndTurnTimeUtc);
    // The state type remains PlayerRound after the end, so it cannot tell a finished game from a
    // running one; IsGameCompleted does.
    EXPECT_EQ(State()->BrimholtStateType, BrimholtGameplay::Models::BrimholtStateType::PlayerRound);
    // The statistics stay readable.
    engine.GetGameStats(A);
    EXPECT_EQ(Trace(after), Strings{"A:GameStatsEvent"});
}

TEST_F(HostOperations, AForcedFinishCompletesTheGameOnceInSetupAsInTheRound)
{
    Initialize();
    Join(A);
    Join(B, true);
    engine.StartGame();
    // The game is still in set-up with nothing built. The second call must add neither an event
    // nor a scheduler report.
    engine.ForceFinish();
    engine.ForceFinish();
    EXPECT_EQ(host.events->OfType<contract::GameCompleteEvent>().size(), 1u);
    EXPECT_EQ(host.scheduler->finished.size(), 1u);
    // The bot's pending steps find the game over.
    SetupTurn(A, kVillageConfig, 1);
    EXPECT_EQ(host.scheduler->queue.size(), 0u);
    EXPECT_EQ(State()->Buildings.size(), 0u);
}

TEST_F(HostOperations, AGameOfAHumanAndABotEndsWhenTheHumanGoesNotTheBot)
{
    Initialize();
    Join(A);
    Join(B, true);
    Join(C);
    engine.StartGame();
    engine.DisablePlayer(B);
    EXPECT_TRUE(host.scheduler->finished.empty());
    // A is now the only active player, yet the game goes on, unlike the game of three humans
    // above, which ends with one left. Here a bot took part, and even though it is disabled the
    // end waits for the last human.
    engine.DisablePlayer(C);
    EXPECT_TRUE(host.scheduler->finished.empty());
    // The excluded connections come out as A, C, which matches the order of joining and not that
    // of disabling, where C went first.
    engine.DisablePlayer(A);
    EXPECT_EQ(host.scheduler->finished.size(), 1u);
    // Only disabled humans with a connection are left out.
    EXPECT_EQ(host.events->OfType<contract::GameCompleteEvent>()[0]->excluded, (Strings{Conn(A), Conn(C)}));
}

TEST_F(HostOperations, OperationsNamingAPlayerOutsideTheGameFailBeforeAnythingChanges)
{
    StartWith({A, B});
    const auto mark = host.events->Mark();
    // Each call must throw before it publishes anything, as the empty trace below confirms.
    EXPECT_ANY_THROW(engine.DisablePlayer(Id(99)));
    EXPECT_ANY_THROW(engine.ReconnectPlayer(Id(99), "x"));
    EXPECT_ANY_THROW(engine.SetPlayerOnline(Id(99), true));
    EXPECT_EQ(Trace(mark), Strings{});
    // The engine is still usable afterwards.
    engine.PlayerRoundComplete();
    // The turn passes from A to B as usual, so the failed calls left the turn order intact.
    EXPECT_EQ(Rounds(mark), Strings{"B:Move"});
}

} // namespace
