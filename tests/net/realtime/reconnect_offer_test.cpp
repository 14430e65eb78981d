// The offer to go back into a live game, frame by frame against the fake view service and state machine.
#include <gtest/gtest.h>

#include "app/states/state_keys.hpp"
#include "app/views/ui_game_screen_mediator.hpp"
#include "app/views/ui_loading_overlay_mediator_interface.hpp"
#include "app/views/ui_main_menu_mediator_interface.hpp"
#include "app/views/ui_popup_mediator.hpp"
#include "session/game/game_state_payload.hpp"
#include "tests/net/realtime/front_rig.hpp"

namespace net::realtime {
namespace {

namespace C = contract;
namespace V = app::views;
using bh_test::FrontRig;

const C::Guid kGame = C::Guid::Parse("6f9619ff-8b86-d011-b42d-00cf4fc964ff");
// A second id that differs from the first, so a test can tell which of the two was sent.
const C::Guid kLater = C::Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");

// Each test starts with a fresh rig, a known game id and the reconnect popup already open, so the
// bodies begin with the answer to the offer.
class ReconnectOffer : public ::testing::Test
{
  protected:
    // The session notice has to come first, because it gives the front the id the offer is about.
    // The menu and the game screen are shown so that accepting has something to hide. A failed
    // assertion here keeps the test body from running.
    void SetUp() override
    {
        rig.Raise(C::PlayerSessionInfoEvent{kGame});
        ASSERT_TRUE(rig.front.HasGameId());
        rig.views.ShowView<V::IUIMainMenuMediator>();
        rig.views.ShowView<V::IUIGameScreenMediator>();
        rig.front.ShowGameReconnect();
    }

    FrontRig rig;
};

TEST_F(ReconnectOffer, AsksWithItsFixedTextsAndTheThreeButtons)
{
    const auto popups = rig.views.Popups();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0]->Title, "Reconnect.");
    EXPECT_EQ(popups[0]->Message, "Would you like to reconnect to last game?");
    EXPECT_EQ(static_cast<int>(popups[0]->CompletionType), 14);
    EXPECT_TRUE(popups[0]->ConfirmButtonLabel.empty());
    EXPECT_TRUE(popups[0]->CancelButtonLabel.empty());
    // The popup is shown without a callback, so the answer reaches the front by another way.
    EXPECT_FALSE(rig.views.Showings().back().hadCallback);
}

// Walks through accepting step by step: the overlay at once, the views hidden after one frame, the
// game state and the connect request after two. Checking between frames pins the order, so the
// menu stays up until the overlay covers it.
TEST_F(ReconnectOffer, AcceptingEntersTheOnlineGameTwoFramesAfterTheOverlayThenConnects)
{
    rig.views.ClosePopup(true);
    EXPECT_EQ(rig.views.Showings().back().view, std::type_index(typeid(V::IUILoadingOverlayMediator)));
    EXPECT_TRUE(rig.views.IsViewShown<V::IUIMainMenuMediator>());

    rig.Frame(); // views hidden, state not yet entered
    EXPECT_FALSE(rig.views.IsViewShown<V::IUIMainMenuMediator>());
    EXPECT_FALSE(rig.views.IsViewShown<V::IUIGameScreenMediator>());
    EXPECT_TRUE(rig.states.entered.empty());
    EXPECT_TRUE(rig.hub.sent.empty());

    rig.Frame(); // the game state, then "Game_Connect"
    ASSERT_EQ(rig.states.entered.size(), 1u);
    EXPECT_EQ(rig.states.entered[0].State, std::type_index(typeid(app::states::IGameState)));
    // The cast gives null for a missing payload or one of another type, and the assertion stops
    // the test before it is used.
    const auto* payload = dynamic_cast<const session::GameStatePayload*>(rig.states.entered[0].Payload.get());
    ASSERT_TRUE(payload);
    EXPECT_EQ(payload->GameConnectionType, session::GameConnectionType::Server);
    ASSERT_EQ(rig.hub.sent.size(), 1u);
    EXPECT_EQ(rig.hub.sent[0].Method, "Game_Connect");
    EXPECT_EQ(rig.hub.sent[0].Argument, R"({"gameId":"6f9619ff-8b86-d011-b42d-00cf4fc964ff"})");
    // Sending the request does not use up the id; it is cleared only after the request has
    // succeeded.
    EXPECT_TRUE(rig.front.HasGameId());

    rig.hub.sent[0].Task.TrySetResult();
    rig.Frame();
    EXPECT_FALSE(rig.front.HasGameId());
    EXPECT_TRUE(rig.log.Has("MultiplayerHubController, Connect to game request sent successfully."));
}

// The game state is entered before the connect request is answered, so a failure has to lead back
// out: the second state entered is the main menu. The id is kept, so the game can be offered
// again.
TEST_F(ReconnectOffer, AFailedConnectReturnsToTheMenuAndKeepsTheId)
{
    rig.views.ClosePopup(true);
    rig.Frame();
    rig.Frame();
    ASSERT_EQ(rig.hub.sent.size(), 1u);
    rig.hub.sent[0].Task.TrySetException(std::make_exception_ptr(
        session::NotConnectedError("Cannot connect to game. Connection is not in a connected state.")));
    rig.Frame();
    ASSERT_EQ(rig.states.entered.size(), 2u);
    EXPECT_EQ(rig.states.entered[1].State, std::type_index(typeid(app::states::IMainMenuState)));
    EXPECT_TRUE(rig.front.HasGameId());
    EXPECT_TRUE(rig.log.Has("MultiplayerHubController, Error connecting to game: Cannot connect to game. Connection is "
                            "not in a connected state."));
}

// Accepting reads the id again instead of trusting that the offer was made with one. The first
// accept uses it up, so the second sends nothing and goes to the menu.
TEST_F(ReconnectOffer, AnOfferAcceptedAfterTheIdWasUsedReturnsToTheMenu)
{
    rig.views.ClosePopup(true);
    rig.Frame();
    rig.Frame();
    ASSERT_EQ(rig.hub.sent.size(), 1u);
    rig.hub.sent[0].Task.TrySetResult();
    rig.Frame();
    ASSERT_FALSE(rig.front.HasGameId());

    // The second of two stacked offers: no game to connect to, so no empty game screen.
    rig.views.ShowView<V::IUIMainMenuMediator>();
    rig.front.ShowGameReconnect();
    rig.views.ClosePopup(true);
    rig.Frame();
    rig.Frame();
    EXPECT_EQ(rig.hub.sent.size(), 1u);
    // Two in total: the game state from the first accept and the menu from the second, with no
    // second game state between them.
    ASSERT_EQ(rig.states.entered.size(), 2u);
    EXPECT_EQ(rig.states.entered[1].State, std::type_index(typeid(app::states::IMainMenuState)));
    EXPECT_TRUE(rig.log.Has("warning: Reconnect accepted without a live game id."));
}

// The leave request goes out as soon as the popup closes, without waiting for a frame, and the id
// stays until that request succeeds. No state is entered, so the player remains where they were.
TEST_F(ReconnectOffer, DecliningLeavesTheGameAndForgetsItOnceLeft)
{
    rig.views.ClosePopup(false); // cancel, close and back all answer false
    ASSERT_EQ(rig.hub.sent.size(), 1u);
    EXPECT_EQ(rig.hub.sent[0].Method, "Game_Leave");
    EXPECT_EQ(rig.hub.sent[0].Argument, "{}");
    EXPECT_TRUE(rig.front.HasGameId());
    rig.hub.sent[0].Task.TrySetResult();
    rig.Frame();
    EXPECT_FALSE(rig.front.HasGameId());
    EXPECT_TRUE(rig.states.entered.empty());
}

// A failed leave is only logged; had the id been cleared when sending, the game could not be
// offered again.
TEST_F(ReconnectOffer, AFailedLeaveKeepsTheIdForTheNextOffer)
{
    rig.views.ClosePopup(false);
    rig.hub.sent[0].Task.TrySetException(std::make_exception_ptr(std::runtime_error("Game is gone.")));
    rig.Frame();
    EXPECT_TRUE(rig.front.HasGameId());
    EXPECT_TRUE(rig.log.Has("MultiplayerHubController, Error leaving game: Game is gone."));
}

// A notice without an id changes nothing and publishes nothing, so the two commands are from the
// setup and from the later id. The popup was opened for the first game, yet accepting it connects
// to the later one, since the id is read on acceptance.
TEST_F(ReconnectOffer, LaterNoticesReplaceTheIdOrLeaveItAndSignOutForgetsIt)
{
    rig.Raise(C::PlayerSessionInfoEvent{});
    EXPECT_TRUE(rig.front.HasGameId());
    rig.Raise(C::PlayerSessionInfoEvent{kLater});
    EXPECT_EQ(rig.commands.published, (std::vector<std::string>{"PlayerSessionCmd", "PlayerSessionCmd"}));
    rig.views.ClosePopup(true);
    rig.Frame();
    rig.Frame();
    ASSERT_EQ(rig.hub.sent.size(), 1u);
    EXPECT_EQ(rig.hub.sent[0].Argument, R"({"gameId":"0f8fad5b-d9cb-469f-a165-70867728950e"})");
    // The connect request is still unanswered at this point, so it is the sign-out that clears the
    // id.
    rig.bus.PublishCommand(app::OnLogoutSuccessMsg{});
    EXPECT_FALSE(rig.front.HasGameId());
}

} // namespace
} // namespace net::realtime
