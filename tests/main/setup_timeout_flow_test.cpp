// An online game against the computer player in which the player lets a set-up turn run out, on a whole client
// driven by taps: the turn is played for the seat, the game goes on to the player's next turn, and no error is shown.
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "app/bus/commands_provider.hpp"
#include "app/commands/game_commands.hpp"
#include "app/logging/log_utility.hpp"
#include "app/repositories/user_repository_interface.hpp"
#include "app/views/ui_game_screen_mediator.hpp"
#include "app/views/view_service.hpp"
#include "session/game/game_model_commands.hpp"
#include "tests/main/flow_backend.hpp"
#include "tests/main/ui_driver.hpp"

namespace client::testing {
namespace {

namespace C = contract;

// The turns, away marks and offers the client's bus carries, as the screens hear of them.
class GameWatch final : public app::ICommandReceiver<app::PlayerRoundUICmd>,
                        public app::ICommandReceiver<app::PlayerStateAfkCmd>,
                        public app::ICommandReceiver<app::PlayerDisabledCmd>,
                        public app::ICommandReceiver<session::AvailableHousesCmd>
{
  public:
    explicit GameWatch(app::ICommandsProvider& commands) : receiving_(commands.AddReceiver(*this)) {}
    void OnCommandReceived(const app::PlayerRoundUICmd& command) override
    {
        rounds.emplace_back(command.PlayerId, command.Type);
        offersThisTurn = 0;
    }
    void OnCommandReceived(const app::PlayerStateAfkCmd& command) override
    {
        away.emplace_back(command.PlayerId, command.IsAfk);
    }
    void OnCommandReceived(const app::PlayerDisabledCmd& command) override { disabled.push_back(command.PlayerId); }
    void OnCommandReceived(const session::AvailableHousesCmd& command) override
    {
        offersThisTurn += command.AvailableHouses.size();
    }
    bool IsActiveToReceive() override { return true; }

    std::vector<std::pair<C::Guid, C::RoundType>> rounds;
    std::vector<std::pair<C::Guid, bool>> away;
    std::vector<C::Guid> disabled;
    std::size_t offersThisTurn = 0;

  private:
    platform::events::Subscription receiving_;
};

class SetUpTimeOutFlow : public ::testing::Test
{
  protected:
    SetUpTimeOutFlow()
    {
        app::LogUtility::SetConsoleSink([this](app::LogLevel, const std::string& line) { log_.push_back(line); });
    }
    ~SetUpTimeOutFlow() override
    {
        if (HasFailure()) {
            for (const auto& line : log_) {
                std::cout << line << '\n';
            }
        }
        app::LogUtility::Reset();
    }

    bool OnBoard() { return client_.Get<app::views::IViewService>()->IsViewShown<app::views::IUIGameScreenMediator>(); }

    MailBox mail_;
    // A minute per turn becomes six seconds: time enough for the checks at the start of a turn.
    std::unique_ptr<backend::Backend> backend_ =
        FlowBackend(mail_, {}, [](backend::BackendSettings& settings) { settings.TurnTimeScale = 0.1; });
    std::vector<std::string> log_;
    UiClient client_{backend_->Url(), "sleeper"};
    UiFlow flow_{{&client_}};
};

TEST_F(SetUpTimeOutFlow, ASetUpTurnThatRunsOutIsPlayedForTheSeatAndThePlayersNextTurnComes)
{
    client_.EnableDrawing();
    client_.Start();
    ASSERT_TRUE(flow_.Tap(client_, "Guest"));
    ASSERT_TRUE(flow_.Await("the main menu", [&] { return client_.Root().ReachedMainMenu(); }));
    const auto user = client_.Get<app::repositories::IUserRepository>()->GetUser();
    ASSERT_TRUE(user && user->GlobalUserId);
    const auto me = *user->GlobalUserId;

    // A custom game on the first map against one computer player, with the default minute a turn.
    ASSERT_TRUE(flow_.Tap(client_, "Menu/NewGame"));
    ASSERT_TRUE(flow_.Tap(client_, "Custom"));
    ASSERT_TRUE(flow_.Await("the preview", [&] { return client_.TextsUnder("PreviewName") == "Classic\n"; }));
    ASSERT_TRUE(flow_.Tap(client_, "UIGameLobbySelectMapPopupView/Panel/Select"));
    ASSERT_TRUE(flow_.Tap(client_, "UIGameLobbySettingsPopupView/Panel/Create"));
    ASSERT_TRUE(flow_.Tap(client_, "UIGameLobbyPlayersPopupView/Panel/Slots/Slot1/Add"));
    ASSERT_TRUE(flow_.Tap(client_, "AddTooltip/AddBot"));
    ASSERT_TRUE(flow_.Await("the computer player", [&] {
        return client_.TextsUnder("UIGameLobbyPlayersPopupView").find("Computer") != std::string::npos;
    }));
    GameWatch watch(*client_.Get<app::ICommandsProvider>());
    ASSERT_TRUE(flow_.Tap(client_, "UIGameLobbyPlayersPopupView/Panel/Start"));
    ASSERT_TRUE(flow_.Await(
        "the board", [&] { return OnBoard(); }, 2400));

    // The player takes no step: the first set-up turn runs out, is played for the seat, and the player is away.
    // A frame of a release build takes little more than the flow's pause, so the waits on the turn's six seconds
    // count frames for twenty.
    constexpr int TurnFrames = 8000;
    const auto myTurns = [&] {
        return std::count_if(watch.rounds.begin(), watch.rounds.end(), [&](const auto& round) {
            return round.first == me &&
                   (round.second == C::RoundType::VillagePlacing || round.second == C::RoundType::CityPlacing);
        });
    };
    ASSERT_TRUE(flow_.Await(
        "my first set-up turn", [&] { return myTurns() >= 1; }, 2400));
    ASSERT_TRUE(flow_.Await(
        "the away mark",
        [&] {
            return std::find(watch.away.begin(), watch.away.end(), std::pair{me, true}) != watch.away.end();
        },
        TurnFrames));
    // The game goes on to the player's next set-up turn, which offers its corners again.
    ASSERT_TRUE(flow_.Await(
        "my next set-up turn",
        [&] { return myTurns() >= 2 && watch.rounds.back().first == me && watch.offersThisTurn > 0; }, TurnFrames));
    EXPECT_EQ(watch.rounds.back().second, C::RoundType::CityPlacing);
    EXPECT_TRUE(watch.disabled.empty()) << "no seat is disabled";
    EXPECT_TRUE(OnBoard()) << "the player is still in the game";
    EXPECT_EQ(client_.FindNode("UIPopupView"), nullptr) << "no error is shown: " << client_.TextsUnder("UIPopupView");
    std::cout << "screenshot " << client_.Shoot("set_up_turn_timed_out").string() << '\n';
}

} // namespace
} // namespace client::testing
