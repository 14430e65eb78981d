/*
 * Drives the whole engine through its public calls, with recorded host events, scheduler and log
 * as evidence. The tests cover calls made from inside an event callback, which are queued until
 * the running call is done, and silent restores of a saved record, which either take effect
 * without events or fail and leave the game as it was.
 */
#include "tests/engine/core/support/engine_fixture.hpp"

#include "engine/core/states/phase_support.hpp"

namespace {

using namespace BrimholtTest;
using namespace BrimholtGameplay::States;
using BrimholtGameplay::Models::BrimholtStateType;
using Strings = std::vector<std::string>;

class Facade : public EngineFixture
{
};

TEST_F(Facade, ACallMadeWhileAnotherRunsWaitsUntilThatOneHasCompleted)
{
    StartWith({A, B});
    // A host that ends the turn as soon as it sees the dice, from inside the engine's own call.
    host.events->onEvent = [&](const RecordedEvent& event) {
        if (event.event.holds<contract::DiceThrowEvent>()) {
            engine.PlayerRoundComplete();
        }
    };
    // Marked after the start, so the trace holds only what the dice throw causes.
    const auto mark = host.events->Mark();
    engine.ThrowDice(A);
    // PlayerRoundEvent comes after A's AvailableBuildingsEvent: the nested call did not cut the
    // dice throw short.
    EXPECT_EQ(Trace(mark), (Strings{"room:PrepareDiceThrowEvent", "room:DiceThrowEvent", "A:AvailableBuildingsEvent",
                                    "room:PlayerRoundEvent"}));
    EXPECT_EQ(Rounds(mark), Strings{"B:Move"});
}

TEST_F(Facade, ASilentRestoreMakesThePhaseCurrentWithoutEntryWork)
{
    StartWith({A, B});
    // Taken while A is on turn; the next call passes the turn to B, so the restore has something
    // to undo.
    auto restored = State();
    engine.PlayerRoundComplete();
    const auto mark = host.events->Mark();
    const auto turns = host.scheduler->turnsStarted.size();

    engine.UpdateSilentState(restored);
    EXPECT_EQ(Trace(mark), Strings{});
    EXPECT_EQ(host.scheduler->turnsStarted.size(), turns);
    // Later requests are handled against the restored record: A is on turn again.
    engine.ThrowDice(A);
    EXPECT_EQ(rules.Count("ThrowDice"), 1);
}

TEST_F(Facade, ARestoreWithAnUnknownPhaseFailsBeforeAnythingIsStored)
{
    StartWith({A, B});
    auto bad = State();
    bad->BrimholtStateType = static_cast<BrimholtStateType>(9);
    // A marker: had the record been stored before the phase was rejected, the step would read 3
    // below instead of 0.
    bad->BarbarianStep = 3;
    EXPECT_THROW(engine.UpdateSilentState(bad), std::out_of_range);
    EXPECT_EQ(State()->BrimholtStateType, BrimholtStateType::PlayerRound);
    EXPECT_EQ(State()->BarbarianStep, 0);
    // Shows that the old phase is still current and accepts requests.
    engine.PlayerRoundComplete();
    EXPECT_EQ(Rounds().back(), "B:Move");
}

TEST_F(Facade, ARestoreWithoutARecordFailsAndKeepsTheGame)
{
    StartWith({A, B});
    EXPECT_THROW(engine.UpdateSilentState(nullptr), std::invalid_argument);
    ASSERT_TRUE(State());
    EXPECT_EQ(State()->BrimholtStateType, BrimholtStateType::PlayerRound);
    engine.PlayerRoundComplete();
    EXPECT_EQ(Rounds().back(), "B:Move");
}

TEST_F(Facade, AQueuedCallThatFailsIsLoggedWithoutFailingTheCallItWaitedFor)
{
    StartWith({A, B});
    host.events->onEvent = [&](const RecordedEvent& event) {
        if (event.event.holds<contract::DiceThrowEvent>()) {
            // This call is the one that fails; it runs only after ThrowDice has finished, so its
            // error cannot reach that caller.
            engine.DisablePlayer(Id(99));
            engine.PlayerRoundComplete();
        }
    };
    EXPECT_NO_THROW(engine.ThrowDice(A));
    EXPECT_EQ(host.logger->Count("ERROR", "Error while handling a queued request"), 1);
    // The call queued after the failing one still ran.
    EXPECT_EQ(Rounds().back(), "B:Move");
}

} // namespace
