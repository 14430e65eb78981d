// Games that end as they claim: a set-up turn runs out as a round does, a game its humans have all left is ended
// and released, and an account holds a bounded number of running games.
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

TEST_F(SetUpTimeOut, AHumanWhoNeverPlacesIsDisabledAndTheGameGoesOn)
{
    const auto owner = Connect("owner");
    const auto guest = Connect("guest");
    StartTwoPlayerGame(owner, guest);
    const auto first = owner.Connection->WaitFor<C::PlayerRoundEvent>();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->RoundType, C::RoundType::VillagePlacing);
    // The engine's answer to a seat that does not place is to disable it; with one human left the game ends.
    const auto& stays = first->Player.PlayerId == owner.Id() ? guest : owner;
    EXPECT_TRUE(stays.Connection->WaitFor<C::PlayerDisabledEvent>(
        [&](const C::PlayerDisabledEvent& e) { return e.PlayerId == first->Player.PlayerId; }));
    EXPECT_TRUE(stays.Connection->WaitFor<C::GameCompleteEvent>());
    EXPECT_TRUE(GamesEnd());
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
