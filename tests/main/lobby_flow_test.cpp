// Two players meet online, each on a whole client of their own, driven only by taps and typing: a public custom
// lobby found in the list and joined again by its code, the chat both ways, the owner's options and map seen by the
// other, the start and the ready, and both on the game board; a guest whose hub connection drops in the lobby; and
// the Live game button of two players, who meet in one lobby, whose cancelled countdown still ends in a game, and
// whose kicked player is matched elsewhere; and quick taps on the map page, which select the map shown selected.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/bus/commands_provider.hpp"
#include "app/logging/log_utility.hpp"
#include "app/repositories/user_repository_interface.hpp"
#include "app/views/ui_game_screen_mediator.hpp"
#include "app/views/view_service.hpp"
#include "backend/backend.hpp"
#include "domain/lobby/lobby_repository_contract.hpp"
#include "gui/board/game_screen/ui_game_screen_view.hpp"
#include "session/game/game_model_commands.hpp"
#include "session/game/multiplayer_hub_interface.hpp"
#include "tests/app/config/bundled_data.hpp"
#include "tests/main/client_platform.hpp"
#include "tests/main/ui_driver.hpp"

namespace client::testing {
namespace {

// The places the game offers a client for a building.
class OfferCatcher final : public app::ICommandReceiver<session::AvailableHousesCmd>
{
  public:
    explicit OfferCatcher(app::ICommandsProvider& commands) : receiving_(commands.AddReceiver(*this)) {}
    void OnCommandReceived(const session::AvailableHousesCmd& command) override
    {
        places += command.AvailableHouses.size();
    }
    bool IsActiveToReceive() override { return true; }
    std::size_t places = 0;

  private:
    platform::events::Subscription receiving_;
};

class LobbyFlowTest : public ::testing::Test
{
  protected:
    explicit LobbyFlowTest(const std::function<void(backend::BackendSettings&)>& configure = {})
        : backend_(TestBackend(configure))
    {
        app::LogUtility::SetConsoleSink([this](app::LogLevel, const std::string& line) { log_.push_back(line); });
    }
    ~LobbyFlowTest() override
    {
        if (HasFailure()) {
            for (const auto& line : log_) {
                std::cout << line << '\n';
            }
        }
        app::LogUtility::Reset();
    }

    ::testing::AssertionResult Await(const char* what, const std::function<bool()>& done, int frames = 1200)
    {
        return flow_.Await(what, done, frames);
    }
    ::testing::AssertionResult TapWhenUp(UiClient& client, std::string_view path, std::string_view label = {})
    {
        return flow_.Tap(client, path, label);
    }
    void SignIn()
    {
        a_.Start();
        b_.Start();
        ASSERT_TRUE(TapWhenUp(a_, "Guest"));
        ASSERT_TRUE(TapWhenUp(b_, "Guest"));
        ASSERT_TRUE(
            Await("the main menus", [&] { return a_.Root().ReachedMainMenu() && b_.Root().ReachedMainMenu(); }));
    }
    // A makes a public custom lobby on the first map; Select takes the map once its preview has come.
    void CreatePublicLobby()
    {
        ASSERT_TRUE(TapWhenUp(a_, "Menu/NewGame"));
        ASSERT_TRUE(TapWhenUp(a_, "Custom"));
        ASSERT_TRUE(Await("the preview", [&] { return a_.TextsUnder("PreviewName") == "Classic\n"; }));
        ASSERT_TRUE(TapWhenUp(a_, "UIGameLobbySelectMapPopupView/Panel/Select"));
        ASSERT_TRUE(TapWhenUp(a_, "lobby_visibility_public"));
        ASSERT_TRUE(TapWhenUp(a_, "UIGameLobbySettingsPopupView/Panel/Create"));
    }
    // From A's new-game page, A taps Live, then B from its main menu: both are seated in A's lobby.
    void BothTapLive()
    {
        ASSERT_TRUE(TapWhenUp(a_, "Live"));
        ASSERT_TRUE(Await("A's players page", [&] { return a_.Shows("UIGameLobbyPlayersPopupView/Panel/Chat"); }));
        ASSERT_TRUE(TapWhenUp(b_, "Menu/NewGame"));
        ASSERT_TRUE(TapWhenUp(b_, "Live"));
        ASSERT_TRUE(
            Await("each on the other's page", [&] { return SeatsShow(a_, "Player 2") && SeatsShow(b_, "Player 1"); }));
    }
    static std::optional<contract::LobbyStateDto> LobbyOf(UiClient& client)
    {
        return client.Get<domain::ILobbyRepository>()->Lobby();
    }
    // Types into the open chat popup and sends.
    ::testing::AssertionResult Say(UiClient& client, const std::string& text)
    {
        auto typed = flow_.Type(client, "UIChatPopupView/Panel/Input", text);
        return typed ? TapWhenUp(client, "UIChatPopupView/Panel/Send") : typed;
    }
    static std::string Chat(UiClient& client) { return client.TextsUnder("UIChatPopupView"); }
    static bool SeatsShow(UiClient& client, const std::string& name)
    {
        return client.TextsUnder("UIGameLobbyPlayersPopupView").find(name + "\n") != std::string::npos;
    }
    static const gui::board::UIMapDisplayGame* Board(UiClient& client)
    {
        const auto* screen = client.FindNode("UIGameScreenView");
        const auto* view = screen ? screen->GetComponent<gui::board::UIGameScreenView>() : nullptr;
        return view ? &view->Board() : nullptr;
    }
    static bool OnBoard(UiClient& client)
    {
        return client.Get<app::views::IViewService>()->IsViewShown<app::views::IUIGameScreenMediator>();
    }

    std::unique_ptr<backend::Backend> backend_;
    std::vector<std::string> log_;
    UiClient a_{backend_->Url(), "a"};
    UiClient b_{backend_->Url(), "b"};
    UiFlow flow_{{&a_, &b_}};
};

TEST_F(LobbyFlowTest, TwoPlayersMeetTalkAgreeAndStartAnOnlineGame)
{
    ASSERT_NO_FATAL_FAILURE(SignIn());
    ASSERT_NO_FATAL_FAILURE(CreatePublicLobby());
    ASSERT_TRUE(Await("A's players page", [&] { return a_.Shows("UIGameLobbyPlayersPopupView/Panel/Chat"); }));

    // B finds it among the open lobbies and joins; A sees B come.
    ASSERT_TRUE(TapWhenUp(b_, "Menu/NewGame"));
    ASSERT_TRUE(TapWhenUp(b_, "Lobbies"));
    ASSERT_TRUE(TapWhenUp(b_, "UIJoinGamesPopupView/Panel/List/Content/Entry/Select"));
    ASSERT_TRUE(Await("B's players page", [&] { return b_.Shows("UIGameLobbyPlayersPopupView/Panel/Chat"); }));
    ASSERT_TRUE(Await("B on A's page", [&] { return SeatsShow(a_, "Player 2"); }));

    // B leaves by the back step and comes back by the code A shares.
    ASSERT_TRUE(TapWhenUp(b_, "UIGameLobbyPlayersPopupView/Panel/Close"));
    ASSERT_TRUE(Await("B gone from A's page", [&] { return !SeatsShow(a_, "Player 2"); }));
    ASSERT_TRUE(TapWhenUp(a_, "UIGameLobbyPlayersPopupView/Panel/Share"));
    const std::string code = a_.Clipboard().GetText();
    ASSERT_EQ(code.size(), 6u) << code;
    EXPECT_NE(a_.TextsUnder("InviteCode").find(code), std::string::npos) << "the page shows the code it shares";
    // The back step leaves B where it came from, on the new game popup.
    ASSERT_TRUE(TapWhenUp(b_, "Lobbies"));
    ASSERT_TRUE(flow_.Type(b_, "UIJoinGamesPopupView/Panel/Code", code));
    ASSERT_TRUE(TapWhenUp(b_, "JoinCode"));
    ASSERT_TRUE(Await("B back in the lobby", [&] { return SeatsShow(a_, "Player 2") && SeatsShow(b_, "Player 1"); }));

    // A writes first: B's page counts the line until B reads it.
    ASSERT_TRUE(TapWhenUp(a_, "UIGameLobbyPlayersPopupView/Panel/Chat"));
    ASSERT_TRUE(Say(a_, "Wool for ore?"));
    ASSERT_TRUE(TapWhenUp(a_, "UIChatPopupView/Panel/Close"));
    ASSERT_TRUE(Await("B's unread badge", [&] { return b_.TextsUnder("ChatCounter") == "1\n"; }));
    ASSERT_TRUE(TapWhenUp(b_, "UIGameLobbyPlayersPopupView/Panel/Chat"));
    ASSERT_TRUE(Await("A's line with B", [&] { return Chat(b_).find("Wool for ore?") != std::string::npos; }));
    ASSERT_TRUE(Say(b_, "Deal, after the dice."));
    ASSERT_TRUE(TapWhenUp(b_, "UIChatPopupView/Panel/Close"));
    ASSERT_TRUE(Await("B's badge cleared", [&] {
        return b_.Shows("UIGameLobbyPlayersPopupView/Panel/Chat") && b_.FindNode("ChatCounter") == nullptr;
    }));
    ASSERT_TRUE(Await("A's unread badge", [&] { return a_.TextsUnder("ChatCounter") == "1\n"; }));
    ASSERT_TRUE(TapWhenUp(a_, "UIGameLobbyPlayersPopupView/Panel/Chat"));
    ASSERT_TRUE(Await("B's line with A", [&] { return Chat(a_).find("Deal, after the dice.") != std::string::npos; }));
    ASSERT_TRUE(TapWhenUp(a_, "UIChatPopupView/Panel/Close"));

    // A agrees the options and the map on the settings and map pages; B's page follows.
    ASSERT_TRUE(TapWhenUp(a_, "UIGameLobbyPlayersPopupView/Panel/TabSettings"));
    ASSERT_TRUE(flow_.Choose(a_, "VictoryPointsChoice", "25"));
    ASSERT_TRUE(flow_.Choose(a_, "ImmunityChoice", "Until 5 VP"));
    ASSERT_TRUE(TapWhenUp(a_, "UIGameLobbySettingsPopupView/Panel/TabMap"));
    ASSERT_TRUE(TapWhenUp(a_, "UIGameLobbySelectMapPopupView/Panel/List/Content/Entry", "Grand"));
    ASSERT_TRUE(Await("Grand's preview", [&] { return a_.TextsUnder("PreviewName") == "Grand\n"; }));
    ASSERT_TRUE(TapWhenUp(a_, "UIGameLobbySelectMapPopupView/Panel/Select"));
    ASSERT_TRUE(TapWhenUp(a_, "UIGameLobbySettingsPopupView/Panel/TabPlayers"));
    ASSERT_TRUE(Await("the options on B's page", [&] {
        const auto page = b_.TextsUnder("UIGameLobbyPlayersPopupView");
        return b_.TextsUnder("MapName") == "Grand\n" && page.find("\n25\n") != std::string::npos &&
               page.find("\nUntil 5 VP\n") != std::string::npos;
    })) << b_.TextsUnder("UIGameLobbyPlayersPopupView");
    EXPECT_EQ(a_.UntranslatedTexts(), std::vector<std::string>{}) << "every text the lobby pages read is authored";
    EXPECT_EQ(b_.UntranslatedTexts(), std::vector<std::string>{});

    // A's start opens the countdown and counts as A's ready; B's ready starts the game.
    OfferCatcher offersToA(*a_.Get<app::ICommandsProvider>());
    OfferCatcher offersToB(*b_.Get<app::ICommandsProvider>());
    ASSERT_TRUE(TapWhenUp(a_, "UIGameLobbyPlayersPopupView/Panel/Start"));
    ASSERT_TRUE(TapWhenUp(b_, "UIGameLobbyPlayersPopupView/Panel/Ready"));
    ASSERT_TRUE(Await(
        "both on the board", [&] { return OnBoard(a_) && OnBoard(b_); }, 2400));
    ASSERT_TRUE(Await(
        "the set-up offer", [&] { return offersToA.places + offersToB.places > 0; }, 2400));
    for (UiClient* client : {&a_, &b_}) {
        const auto* board = Board(*client);
        ASSERT_NE(board, nullptr);
        ASSERT_NE(board->MapModel(), nullptr);
        EXPECT_EQ(board->MapModel()->Name, "Grand") << client->Name();
        EXPECT_EQ(board->HexViews().size(), board->MapModel()->Hexes.size()) << client->Name();
        EXPECT_EQ(client->UntranslatedTexts(), std::vector<std::string>{}) << client->Name();
    }
    EXPECT_TRUE((offersToA.places > 0) != (offersToB.places > 0)) << "only the player on turn is offered its places";
}

TEST_F(LobbyFlowTest, LiveGameFromTwoClientsSeatsBothInOneLobbyOwnedByTheFirst)
{
    ASSERT_NO_FATAL_FAILURE(SignIn());
    ASSERT_TRUE(TapWhenUp(a_, "Menu/NewGame"));
    ASSERT_NO_FATAL_FAILURE(BothTapLive());
    ASSERT_TRUE(LobbyOf(a_).has_value());
    ASSERT_TRUE(LobbyOf(b_).has_value());
    EXPECT_EQ(LobbyOf(a_)->Id, LobbyOf(b_)->Id);
    EXPECT_EQ(LobbyOf(b_)->OwnerId, a_.Get<app::repositories::IUserRepository>()->GetUser()->GlobalUserId)
        << "the one who opened it owns it";
    for (UiClient* client : {&a_, &b_}) {
        EXPECT_EQ(client->FindNode("UIPopupView"), nullptr) << client->Name() << " was told of an error";
    }
}

// A live lobby's wait for players, long enough for the players to meet and the owner to start and cancel.
class LiveWaitFlowTest : public LobbyFlowTest
{
  protected:
    LiveWaitFlowTest() : LobbyFlowTest([](auto& settings) { settings.LiveLobbyWait = std::chrono::seconds(12); }) {}
};

// A wait longer than the test: the lobby stays open for whoever is matched into it.
class LongLiveWaitFlowTest : public LobbyFlowTest
{
  protected:
    LongLiveWaitFlowTest() : LobbyFlowTest([](auto& settings) { settings.LiveLobbyWait = std::chrono::minutes(10); }) {}
};

TEST_F(LiveWaitFlowTest, ALiveLobbyWhoseCountdownWasCancelledFillsWithComputerPlayersAndStarts)
{
    ASSERT_NO_FATAL_FAILURE(SignIn());
    // A looked at a custom game before: its live lobby's page offers the owner's start and cancel.
    ASSERT_TRUE(TapWhenUp(a_, "Menu/NewGame"));
    ASSERT_TRUE(TapWhenUp(a_, "Custom"));
    ASSERT_TRUE(TapWhenUp(a_, "UIGameLobbySelectMapPopupView/Panel/Close"));
    ASSERT_NO_FATAL_FAILURE(BothTapLive());
    ASSERT_TRUE(TapWhenUp(a_, "UIGameLobbyPlayersPopupView/Panel/Start"));
    ASSERT_TRUE(TapWhenUp(a_, "UIGameLobbyPlayersPopupView/Panel/Cancel"));
    ASSERT_TRUE(Await("the start offered again", [&] { return a_.Shows("UIGameLobbyPlayersPopupView/Panel/Start"); }));
    EXPECT_FALSE(OnBoard(a_)) << "the wait outlasts the start and the cancel";
    // Frames pass quickly while the pages wait: the budget covers the lobby's whole wait on a slow machine.
    ASSERT_TRUE(Await(
        "the lobby's game announced",
        [&] {
            return !a_.Shows("UIGameLobbyPlayersPopupView/Panel/Chat") &&
                   !b_.Shows("UIGameLobbyPlayersPopupView/Panel/Chat");
        },
        12'000));
    ASSERT_TRUE(Await(
        "both on the board", [&] { return OnBoard(a_) && OnBoard(b_); }, 2400));
    const auto* board = Board(a_);
    ASSERT_NE(board, nullptr);
    ASSERT_NE(board->MapModel(), nullptr);
}

TEST_F(LongLiveWaitFlowTest, AKickedPlayersNextLiveTapLandsInAnotherLobby)
{
    ASSERT_NO_FATAL_FAILURE(SignIn());
    ASSERT_TRUE(TapWhenUp(a_, "Menu/NewGame"));
    ASSERT_NO_FATAL_FAILURE(BothTapLive());
    const auto ownersLobby = LobbyOf(a_).value().Id;

    // A takes B's seat away from its card.
    ASSERT_TRUE(TapWhenUp(a_, "UIGameLobbyPlayersPopupView/Panel/Slots/Slot1/Avatar"));
    ASSERT_TRUE(TapWhenUp(a_, "InfoTooltip/Remove"));
    ASSERT_TRUE(Await("B out of A's lobby", [&] {
        return !SeatsShow(a_, "Player 2") && !b_.Shows("UIGameLobbyPlayersPopupView/Panel/Chat");
    }));
    ASSERT_TRUE(TapWhenUp(b_, "Live"));
    ASSERT_TRUE(Await("B's players page",
                      [&] { return b_.Shows("UIGameLobbyPlayersPopupView/Panel/Chat") && LobbyOf(b_).has_value(); }));
    EXPECT_NE(LobbyOf(b_)->Id, ownersLobby);
    EXPECT_EQ(LobbyOf(b_)->OwnerId, b_.Get<app::repositories::IUserRepository>()->GetUser()->GlobalUserId)
        << "B opened a lobby of its own";
    flow_.Frames(30);
    EXPECT_FALSE(SeatsShow(a_, "Player 2")) << "B is not seated in A's lobby again";
}

TEST_F(LobbyFlowTest, QuickTapsOnTheMapPageSelectTheMapShownSelected)
{
    a_.Start();
    ASSERT_TRUE(TapWhenUp(a_, "Guest"));
    ASSERT_TRUE(Await("the main menu", [&] { return a_.Root().ReachedMainMenu(); }));
    ASSERT_TRUE(TapWhenUp(a_, "Menu/NewGame"));
    ASSERT_TRUE(TapWhenUp(a_, "Custom"));
    ASSERT_TRUE(Await("the preview", [&] { return a_.TextsUnder("PreviewName") == "Classic\n"; }));
    const std::string entry = "UIGameLobbySelectMapPopupView/Panel/List/Content/Entry";
    const std::string select = "UIGameLobbySelectMapPopupView/Panel/Select";
    const auto chosen = [&]() -> std::string {
        const auto& map = a_.Get<domain::ILobbyRepository>()->MapModel();
        return map ? map->Name : std::string("(none)");
    };

    // Two taps in one frame: the first map's answer, whenever it comes, is not the selection's.
    ASSERT_TRUE(TapWhenUp(a_, entry, "Grand"));
    ASSERT_TRUE(a_.TapLabelled(entry, "Classic")) << a_.LastFailure();
    ASSERT_TRUE(Await("Classic's preview", [&] { return a_.TextsUnder("PreviewName") == "Classic\n"; }));
    flow_.Frames(60);
    EXPECT_EQ(a_.TextsUnder("PreviewName"), "Classic\n") << "a late answer for Grand shows nothing";

    // Select before the tapped map's preview has come takes nothing, not the map previewed before.
    ASSERT_TRUE(TapWhenUp(a_, entry, "Grand"));
    ASSERT_TRUE(a_.Tap(select)) << a_.LastFailure();
    EXPECT_EQ(chosen(), "(none)");
    ASSERT_TRUE(Await("Grand's preview", [&] { return a_.TextsUnder("PreviewName") == "Grand\n"; }));
    EXPECT_TRUE(a_.Shows(select)) << "the page stays until a map is taken";
    ASSERT_TRUE(TapWhenUp(a_, select));
    ASSERT_TRUE(Await("the settings page", [&] { return a_.Shows("UIGameLobbySettingsPopupView/Panel/Create"); }));
    EXPECT_EQ(chosen(), "Grand");
}

TEST_F(LobbyFlowTest, AGuestWhoseHubDropsInTheLobbyLeavesItsPageAndTheOwnerSeesItGo)
{
    ASSERT_NO_FATAL_FAILURE(SignIn());
    ASSERT_NO_FATAL_FAILURE(CreatePublicLobby());
    ASSERT_TRUE(TapWhenUp(b_, "Menu/NewGame"));
    ASSERT_TRUE(TapWhenUp(b_, "Lobbies"));
    ASSERT_TRUE(TapWhenUp(b_, "UIJoinGamesPopupView/Panel/List/Content/Entry/Select"));
    ASSERT_TRUE(Await("B in A's lobby", [&] { return SeatsShow(a_, "Player 2") && SeatsShow(b_, "Player 1"); }));

    b_.Get<session::IMultiplayerHub>()->ForceDisconnect();
    ASSERT_TRUE(Await("B's page closed and B gone from A's", [&] {
        return !b_.Shows("UIGameLobbyPlayersPopupView/Panel/Chat") && !SeatsShow(a_, "Player 2");
    }));
    EXPECT_TRUE(a_.Shows("UIGameLobbyPlayersPopupView/Panel/Chat")) << "the owner stays in the lobby";
}

} // namespace
} // namespace client::testing
