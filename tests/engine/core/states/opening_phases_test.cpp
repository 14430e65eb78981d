/*
 * Takes a fresh engine from nothing to the first set-up turn: the game is initialised, players are
 * seated, and a start hands over to the village set-up. The tests send requests to the engine,
 * usually set a mark in the host's recorded events, and compare what was recorded from there on,
 * the logged warnings and the state read back. Order matters, since a join or a start sent before
 * initialising is dropped.
 */
#include "tests/engine/core/support/engine_fixture.hpp"

#include "engine/core/states/phase_support.hpp"

namespace {

using namespace BrimholtTest;
using namespace BrimholtGameplay::States;
using BrimholtGameplay::Models::BrimholtStateType;
using Strings = std::vector<std::string>;

class OpeningPhases : public EngineFixture
{
};

TEST_F(OpeningPhases, InitialisingStoresTheGameAndAnnouncesIt)
{
    Initialize();
    EXPECT_EQ(Trace(), Strings{"room:GameInitializeEvent"});
    // Each phase logs its entry before the change is logged, and the one call passes through two
    // phases, so the game rests in AwaitingPlayers on return.
    EXPECT_EQ(host.logger->Messages("DEBUG"),
              (Strings{"Enter state: InitializeState", "ChangeState to InitializeState",
                       "Enter state: AwaitingPlayersState", "ChangeState to AwaitingPlayersState"}));
    const auto state = State();
    EXPECT_EQ(state->BrimholtStateType, BrimholtStateType::AwaitingPlayers);
    EXPECT_EQ(state->MapId, Id(900));
    EXPECT_EQ(state->MatchId, 0);
    ASSERT_TRUE(state->MapModel.has_value());
    EXPECT_EQ(state->MapModel->MaxPlayers, 4);
}

TEST_F(OpeningPhases, JoinsAndLeavesAreAnnouncedAndARejoinReenablesThePlayer)
{
    Initialize();
    const auto mark = host.events->Mark();
    Join(A);
    Join(B);
    engine.LeavePlayerAsync(B);
    EXPECT_TRUE(State()->GetPlayerById(B).Disabled);
    Join(B);
    EXPECT_EQ(Trace(mark), (Strings{"room:PlayerJoinedEvent", "room:PlayerJoinedEvent", "room:PlayerJoinedEvent"}));
    const auto state = State();
    // Leaving disables B's entry but keeps it, so the rejoin takes the same seat and the count
    // stays 2.
    EXPECT_EQ(state->Players.size(), 2u);
    EXPECT_FALSE(state->GetPlayerById(B).Disabled);
}

TEST_F(OpeningPhases, AStartNeedsTwoActivePlayers)
{
    Initialize();
    Join(A);
    Join(B);
    // B stays listed but disabled, so the two players count as one active player.
    engine.LeavePlayerAsync(B);
    const auto mark = host.events->Mark();
    engine.StartGame();
    EXPECT_EQ(Trace(mark), Strings{});
    EXPECT_EQ(Warnings(kNotEnoughPlayers), 1);
    EXPECT_EQ(State()->BrimholtStateType, BrimholtStateType::AwaitingPlayers);

    Join(B);
    engine.StartGame();
    EXPECT_EQ(State()->BrimholtStateType, BrimholtStateType::InitialVillageBuilding);
}

TEST_F(OpeningPhases, AJoinBeyondTheMapsPlayersIsRefused)
{
    Initialize(2);
    Join(A);
    Join(B);
    const auto mark = host.events->Mark();
    Join(C);
    EXPECT_EQ(Trace(mark), Strings{});
    EXPECT_EQ(Warnings(kGameFull), 1);
    EXPECT_EQ(State()->Players.size(), 2u);
    // A player already seated may come back.
    engine.LeavePlayerAsync(B);
    Join(B);
    EXPECT_FALSE(State()->GetPlayerById(B).Disabled);
}

// The game's options limit the seats too, also on a map that sets no limit of its own.
TEST_F(OpeningPhases, AJoinBeyondTheOptionsPlayersIsRefused)
{
    for (const int mapLimit : {0, 4}) {
        SCOPED_TRACE(mapLimit);
        Initialize(mapLimit, 2);
        Join(A);
        Join(B);
        Join(C);
        EXPECT_EQ(State()->Players.size(), 2u);
    }
    // The log runs on across both passes: one refusal of C in each makes 2.
    EXPECT_EQ(Warnings(kGameFull), 2);
}

TEST_F(OpeningPhases, RequestsOfAnotherPhaseAreDroppedAndChangeNothing)
{
    // Before the game is initialised nothing is current.
    engine.StartGame();
    Join(A);
    EXPECT_EQ(State()->BrimholtStateType, BrimholtStateType::None);
    EXPECT_TRUE(State()->Players.empty());

    Initialize();
    Join(A);
    Join(B);
    const auto mark = host.events->Mark();
    engine.PlaceRoad(A, Edge(1, 2));
    engine.ThrowDice(A);
    engine.ForceFinish();
    engine.DisablePlayer(A);
    EXPECT_EQ(Trace(mark), Strings{});
    EXPECT_FALSE(State()->GetPlayerById(A).Disabled);

    engine.StartGame();
    const auto started = host.events->Mark();
    // Two of the four seats are free, so it is the phase that turns C away, not a full game.
    Join(C);
    EXPECT_EQ(Trace(started), Strings{});
    EXPECT_EQ(State()->Players.size(), 2u);
}

TEST_F(OpeningPhases, PreparationOrdersThePlayersBuildsTheBoardAndResetsTheBarbarians)
{
    Initialize();
    Join(B);
    Join(A);
    Join(C);
    auto state = State();
    // A non-zero step is planted so that the 0 below proves a reset.
    state->BarbarianStep = 4;
    engine.ProcessCommand(std::make_shared<BrimholtGameplay::Triggers::StateUpdatedTrigger>(state));
    engine.StartGame();
    state = State();
    // Join order decides, not the id: B joined first and gets 0 although A has the lower id.
    EXPECT_EQ(state->GetPlayerById(B).OrderIndex, 0);
    EXPECT_EQ(state->GetPlayerById(A).OrderIndex, 1);
    EXPECT_EQ(state->GetPlayerById(C).OrderIndex, 2);
    EXPECT_EQ(state->BarbarianStep, 0);
    EXPECT_TRUE(state->GameMap.has_value());
    // The map model held since initialising is dropped once the board exists.
    EXPECT_FALSE(state->MapModel.has_value());
    EXPECT_EQ(Rounds(), Strings{"B:Village"});
}

} // namespace
