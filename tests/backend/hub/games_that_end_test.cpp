// Games that end as they claim: a set-up turn that runs out is played for the seat as a round's is, a game its humans
// have all left is ended and released, and an account holds a bounded number of running games.
#include <chrono>
#include <thread>

#include "tests/backend/hub/hub_fixture.hpp"

namespace {

namespace C = contract;
using bh_test::HubPlayer;

class GamesThatEnd : public bh_test::HubFixture
{
  public:
    // Polls the registry: the hosts end on their own threads.
    bool GamesEnd()
    {
        for (int i = 0; i < 200 && Hub().Games().Count() != 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return Hub().Games().Count() == 0;
    }
};

class SetUpTimeOut : public GamesThatEnd
{
  public:
    // A minute per turn becomes a tenth of a second.
    void Configure(backend::BackendSettings& settings) override { settings.TurnTimeScale = 0.1 / 60.0; }
};

// Neither human ever places: each set-up turn that runs out is played for its seat, which is marked away but never
// disabled, and the game comes to its first round with every seat's village, city and two roads on the board.
TEST_F(SetUpTimeOut, TurnsThatRunOutArePlayedForTheSeatsUpToTheFirstRound)
{
    const auto owner = Connect("owner");
    const auto guest = Connect("guest");
    StartTwoPlayerGame(owner, guest);
    ASSERT_TRUE(owner.Connection->WaitFor<C::PlayerRoundEvent>(
        [](const C::PlayerRoundEvent& e) { return e.RoundType == C::RoundType::Move; }));
    EXPECT_EQ(owner.Connection->Count<C::PlayerDisabledEvent>(), 0);
    EXPECT_EQ(Hub().Games().Count(), 1u);
    for (const auto* seat : {&owner, &guest}) {
        const auto mine = [&](const auto& placed) { return placed.PlacedBuilding.OwnerId == seat->Id(); };
        EXPECT_EQ(owner.Connection->Events<C::BuildingPlacedEvent>(mine).size(), 2u);
        const auto roads = owner.Connection
                               ->Events<C::RoadPlacedEvent>(
                                   [&](const C::RoadPlacedEvent& e) { return e.PlacedRoad.OwnerId == seat->Id(); })
                               .size() +
                           owner.Connection
                               ->Events<C::BridgePlacedEvent>(
                                   [&](const C::BridgePlacedEvent& e) { return e.PlacedRoad.OwnerId == seat->Id(); })
                               .size();
        EXPECT_EQ(roads, 2u);
        EXPECT_EQ(owner.Connection
                      ->Events<C::PlayerStateAfkEvent>(
                          [&](const C::PlayerStateAfkEvent& e) { return e.PlayerId == seat->Id() && e.IsAfk; })
                      .size(),
                  1u);
    }
}

class SlowSetUp : public GamesThatEnd
{
  public:
    // Six seconds a turn: time enough to play at once, short enough to wait for.
    void Configure(backend::BackendSettings& settings) override { settings.TurnTimeScale = 0.1; }

    // The player's set-up step from the offers it was sent last: a building on the first corner offered.
    void PlaceFirstCorner(const HubPlayer& player)
    {
        const auto houses = player.Connection->WaitFor<C::AvailableHousesEvent>();
        ASSERT_TRUE(houses);
        ASSERT_FALSE(houses->AvailableHouses.empty());
        const auto placed =
            Invoke(player, C::PlaceBuildingOperation{houses->BuildingConfigId, houses->AvailableHouses.front()});
        ASSERT_TRUE(placed.IsSuccess) << placed.ErrorMessage.value_or("");
    }
    // The road (or else the bridge) first offered from the building just placed.
    void PlaceFirstRoad(const HubPlayer& player)
    {
        const auto offer = player.Connection->WaitFor<C::AvailableRoadsAndBridgesEvent>();
        ASSERT_TRUE(offer);
        ASSERT_FALSE(offer->AvailableRoads.empty() && offer->AvailableBridges.empty());
        const auto placed = offer->AvailableRoads.empty()
                                ? Invoke(player, C::PlaceBridgeOperation{offer->AvailableBridges.front()})
                                : Invoke(player, C::PlaceRoadOperation{offer->AvailableRoads.front()});
        ASSERT_TRUE(placed.IsSuccess) << placed.ErrorMessage.value_or("");
    }
    // Waits for the turn of that kind to reach the watcher.
    static bool NextTurn(const HubPlayer& watcher, const HubPlayer& player, C::RoundType type)
    {
        return watcher.Connection
            ->WaitFor<C::PlayerRoundEvent>(
                [&](const C::PlayerRoundEvent& e) { return e.Player.PlayerId == player.Id() && e.RoundType == type; })
            .has_value();
    }
    static bool Away(const HubPlayer& watcher, const HubPlayer& player, bool away)
    {
        return watcher.Connection
            ->WaitFor<C::PlayerStateAfkEvent>(
                [&](const C::PlayerStateAfkEvent& e) { return e.PlayerId == player.Id() && e.IsAfk == away; })
            .has_value();
    }
};

// The first player sleeps through the village turn, the second through its road step: each step left is played
// for the seat, which is marked away; back at the table, each plays its city turn and is no longer away.
TEST_F(SlowSetUp, ATimedOutStepIsPlayedAndThePlayerBackAtTheTablePlaysTheNextTurn)
{
    const auto owner = Connect("owner");
    const auto guest = Connect("guest");
    StartTwoPlayerGame(owner, guest);
    const auto first = owner.Connection->WaitFor<C::PlayerRoundEvent>();
    ASSERT_TRUE(first);
    const auto& sleeper = first->Player.PlayerId == owner.Id() ? owner : guest;
    const auto& other = first->Player.PlayerId == owner.Id() ? guest : owner;

    ASSERT_TRUE(NextTurn(other, other, C::RoundType::VillagePlacing));
    EXPECT_TRUE(Away(other, sleeper, true));
    const auto sleepers = [&](const C::BuildingPlacedEvent& e) { return e.PlacedBuilding.OwnerId == sleeper.Id(); };
    EXPECT_EQ(other.Connection->Events<C::BuildingPlacedEvent>(sleepers).size(), 1u);
    EXPECT_EQ(other.Connection->Count<C::PlayerDisabledEvent>(), 0);

    ASSERT_NO_FATAL_FAILURE(PlaceFirstCorner(other));
    ASSERT_TRUE(NextTurn(other, other, C::RoundType::CityPlacing));
    EXPECT_TRUE(Away(other, other, true));
    // Only the road was left: the village stays the player's own, one road goes from it.
    const auto others = [&](const C::BuildingPlacedEvent& e) { return e.PlacedBuilding.OwnerId == other.Id(); };
    EXPECT_EQ(other.Connection->Events<C::BuildingPlacedEvent>(others).size(), 1u);
    EXPECT_EQ(other.Connection
                  ->Events<C::RoadPlacedEvent>(
                      [&](const C::RoadPlacedEvent& e) { return e.PlacedRoad.OwnerId == other.Id(); })
                  .size(),
              1u);

    // The city set-up runs backwards: the second player's city turn comes first.
    sleeper.Connection->Clear();
    ASSERT_NO_FATAL_FAILURE(PlaceFirstCorner(other));
    ASSERT_NO_FATAL_FAILURE(PlaceFirstRoad(other));
    ASSERT_TRUE(Away(other, other, false));
    ASSERT_NO_FATAL_FAILURE(PlaceFirstCorner(sleeper));
    ASSERT_NO_FATAL_FAILURE(PlaceFirstRoad(sleeper));
    ASSERT_TRUE(Away(sleeper, sleeper, false));
    EXPECT_TRUE(sleeper.Connection->WaitFor<C::PlayerRoundEvent>(
        [](const C::PlayerRoundEvent& e) { return e.RoundType == C::RoundType::Move; }));
}

class AbandonedGame : public GamesThatEnd
{
  public:
    // Both humans leave while the game is still being set up for them, before the engine seats anyone.
    void Configure(backend::BackendSettings& settings) override
    {
        settings.GameStartDelay = std::chrono::minutes(10);
        settings.AbandonedGameTimeout = std::chrono::milliseconds(100);
    }
};

TEST_F(AbandonedGame, AGameAllItsHumansLeftIsEndedAndReleased)
{
    const auto owner = Connect("owner");
    const auto guest = Connect("guest");
    StartTwoPlayerGame(owner, guest);
    ASSERT_EQ(Hub().Games().Count(), 1u);
    ASSERT_TRUE(Invoke(owner, C::LeaveGameOperation{}).IsSuccess);
    // One human still seated: the game goes on.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(Hub().Games().Count(), 1u);
    ASSERT_TRUE(Invoke(guest, C::LeaveGameOperation{}).IsSuccess);
    EXPECT_TRUE(GamesEnd());
    // Both may play again.
    EXPECT_FALSE(CreateLobby(owner, 2).empty());
}

class GamesPerAccount : public GamesThatEnd
{
  public:
    void Configure(backend::BackendSettings& settings) override
    {
        settings.GameStartDelay = std::chrono::minutes(10);
        settings.AbandonedGameTimeout = std::chrono::hours(1);
        settings.MaxLiveGamesPerAccount = 2;
    }
};

TEST_F(GamesPerAccount, AnAccountWhoseLeftGamesStillRunStartsNoMore)
{
    const auto owner = Connect("owner");
    for (int game = 0; game < 2; ++game) {
        const auto guest = Connect("guest-" + std::to_string(game));
        StartTwoPlayerGame(owner, guest);
        ASSERT_TRUE(Invoke(owner, C::LeaveGameOperation{}).IsSuccess) << game;
    }
    EXPECT_EQ(Hub().Games().Count(), 2u);
    const auto refused = Invoke(owner, C::LobbyCreateOperation{Options(2)});
    EXPECT_FALSE(refused.IsSuccess);
    EXPECT_EQ(refused.Error, C::OperationErrorType::OperationNotAllowedWhenActiveLiveGameExist);
    // Another account is not bound by this one's games.
    EXPECT_FALSE(CreateLobby(Connect("someone"), 2).empty());
}

} // namespace
