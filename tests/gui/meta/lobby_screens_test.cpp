// The new game popup and the lobby's players and settings pages over fakes: the popup's ways in and its covered
// state, the players page's seats, navigation, option texts, owner actions, payload and page moves, the settings
// page's time lists, what leaving sends and the back step; and screenshots at the three sizes checked by layout
// facts.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/commands/game_commands.hpp"
#include "app/commands/ui_commands.hpp"
#include "app/config/config_ids.hpp"
#include "app/states/state_keys.hpp"
#include "app/views/ui_loading_overlay_mediator_interface.hpp"
#include "gui/framework/look.hpp"
#include "gui/framework/pictures.hpp"
#include "gui/framework/widgets/ui_avatar_view.hpp"
#include "gui/framework/widgets/ui_button_with_states.hpp"
#include "gui/keys/chat_popup_key.hpp"
#include "gui/keys/game_lobby_select_map_popup_key.hpp"
#include "gui/keys/join_games_popup_key.hpp"
#include "gui/keys/main_settings_popup_key.hpp"
#include "gui/meta/game_lobby_players_popup/ui_game_lobby_players_popup_mediator.hpp"
#include "gui/meta/game_lobby_settings_popup/ui_game_lobby_settings_popup_mediator.hpp"
#include "gui/meta/lobby/lobby_map.hpp"
#include "gui/meta/lobby/ui_lobby_map_preview.hpp"
#include "gui/meta/new_game_popup/ui_new_game_popup_mediator.hpp"
#include "platform/ui/dropdown.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/toggle.hpp"
#include "session/game/game_state_payload.hpp"
#include "tests/gui/meta/lobby_rig.hpp"
#include "tests/gui/support/screenshot.hpp"

namespace bh_test {
namespace {

using contract::Guid;
using gui::GameLobbyPlayersWidget;
using gui::GameLobbySettingsWidget;
using gui::IUIGameLobbyPlayersPopupMediator;
using gui::IUIGameLobbySettingsPopupMediator;
using gui::IUIJoinGamesPopupMediator;
using gui::NewGamePopupWidget;

using Lobby = LobbyWorld<GuiHarness>;
// Google Test builds a new fixture for every test, so the fakes, the recorded calls and the open
// views start fresh each time. Within one test the records pile up: a later check has to look at
// the last entry, count a single name, or clear the lists first. The world is a base class and not
// a member, so tests reach Show, Press, Publish and fakes without a prefix.
class LobbyScreens : public ::testing::Test, public Lobby
{
};

// Presses the three open ways in one after another on the same popup. The order matters, because
// the first check compares the whole call list and the later ones only its last entry.
TEST_F(LobbyScreens, NewGameButtonsJoinOpenOrMarkACustomLobby)
{
    Show<gui::IUINewGamePopupMediator>();
    auto& popup = ViewOf<gui::IUINewGamePopupMediator, gui::UINewGamePopupView>();
    EXPECT_FALSE(popup.Parts().Get<gui::UIButtonWithStates>(NewGamePopupWidget::Daily).IsInteractable());
    EXPECT_TRUE(popup.Parts().Node(NewGamePopupWidget::DailyLock).ActiveSelf());
    EXPECT_FALSE(popup.Parts().Node(NewGamePopupWidget::LiveLock).ActiveSelf());
    Press(popup, NewGamePopupWidget::Live);
    // The whole list is compared, so this also proves that showing the popup asked the lobby
    // service for nothing before the press.
    EXPECT_EQ(fakes.lobby->calls, std::vector<std::string>{"JoinToLobbyWithType Live"});
    EXPECT_EQ(fakes.lobby->inviteCodes.back(), "(none)") << "no code at all, not an empty one";
    Press(popup, NewGamePopupWidget::Lobbies);
    ASSERT_TRUE(Shown<gui::IUIJoinGamesPopupMediator>());
    EXPECT_EQ(fakes.lobby->calls.back(), "GetLobbies Live") << "the list of live lobbies";
    // The list of lobbies lies over the popup and has to go before the next press. Back only
    // starts the hiding; RunUntilIdle lets it finish.
    Manager().Back();
    RunUntilIdle();
    Press(popup, NewGamePopupWidget::Custom);
    // The custom way makes no lobby yet: it sets a mark on the service and goes on to the map
    // choice.
    EXPECT_TRUE(fakes.lobby->custom);
    EXPECT_TRUE(Shown<gui::IUIGameLobbySelectMapPopupMediator>());
    // Live, Lobbies and Custom were each pressed once, so three clicks also means that no press
    // sounded twice and Back made no confirm sound.
    EXPECT_EQ(audio->Count("sfx_confirm_button_click"), 3u);
}

// The same command is published twice, first while the settings popup lies over this one and then
// with nothing over it. Only the position in the stack differs between the two, so that alone
// decides whether the players page opens.
TEST_F(LobbyScreens, NewGameOpensTheLoadedLobbyOnlyWhileOnTop)
{
    Show<gui::IUINewGamePopupMediator>();
    Show<gui::IUIMainSettingsPopupMediator>();
    Publish(app::LobbyLoadedCmd{});
    EXPECT_FALSE(Shown<IUIGameLobbyPlayersPopupMediator>()) << "covered by the settings popup";
    Manager().Back();
    RunUntilIdle();
    // Published afresh once the popup is on top again, so the check does not depend on what became
    // of the command that came while it was covered.
    Publish(app::LobbyLoadedCmd{});
    EXPECT_TRUE(Shown<IUIGameLobbyPlayersPopupMediator>());
    EXPECT_TRUE(Shown<gui::IUINewGamePopupMediator>()) << "it stays open under the page";
}

// Each case puts a lobby into the fake, shows the page, reads it and hides it again. The local
// player has id 1, so an owner of 1 means one's own lobby. Start needs three things at once: a
// custom lobby, being its owner, and a second player. Every other case here ends at Waiting.
TEST_F(LobbyScreens, PlayersPageSeatsAndNavigationFollowTheLobby)
{
    struct Case
    {
        const char* name;
        bool custom;
        int owner;
        std::vector<contract::LobbyPlayerInfoDto> seats;
        GameLobbyPlayersWidget shown;
    };
    const Case cases[] = {
        {"own custom lobby, alone", true, 1, {Seat(1, 0)}, GameLobbyPlayersWidget::Waiting},
        {"own custom lobby, two", true, 1, {Seat(1, 0), Seat(2, 1)}, GameLobbyPlayersWidget::Start},
        {"live lobby, two", false, 1, {Seat(1, 0), Seat(2, 1)}, GameLobbyPlayersWidget::Waiting},
        {"another's custom lobby", true, 2, {Seat(1, 0), Seat(2, 1)}, GameLobbyPlayersWidget::Waiting},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HoldLobby(c.custom, c.owner);
        // The seats are put into the fake before the page is shown, as no update command follows
        // that could bring them in later.
        fakes.lobby->players = c.seats;
        Show<IUIGameLobbyPlayersPopupMediator>();
        auto& page = Players();
        for (std::size_t i = 0; i < gui::UIGameLobbyPlayersPopupView::SlotCount; ++i) {
            // Four seats are open and the slots from index 4 on are locked, however many players
            // sit. With two players, slots 0 and 1 hold a player, 2 and 3 are open but empty, and
            // the rest are locked.
            EXPECT_EQ(page.Slot(i).IsLocked(), i >= 4) << i;
            EXPECT_EQ(page.Slot(i).Player() != nullptr, i < c.seats.size()) << i;
        }
        for (const auto id : {GameLobbyPlayersWidget::Waiting, GameLobbyPlayersWidget::Start,
                              GameLobbyPlayersWidget::Ready, GameLobbyPlayersWidget::Cancel}) {
            // All four nodes are checked against the one expected, so a second button left showing
            // fails as surely as a missing one.
            EXPECT_EQ(page.Parts().Node(id).ActiveSelf(), id == c.shown) << static_cast<int>(id);
        }
        EXPECT_EQ(page.Parts().Node(GameLobbyPlayersWidget::TabSettings).ActiveSelf(), c.owner == 1);
        // Hidden through the manager and not with Back, since Back on this page also leaves the
        // lobby. The next case needs the page closed so that showing it reads the new lobby.
        Manager().HideView<IUIGameLobbyPlayersPopupMediator>({}, true);
        RunUntilIdle();
    }
}

// A computer's seat names no avatar of the configuration: its chip shows the default avatar picture, not an empty
// disc, while a player's chip shows the player's own.
TEST_F(LobbyScreens, AComputerSeatShowsTheDefaultAvatarPicture)
{
    constexpr platform::ui::SpriteId DefaultPicture = 7;
    constexpr platform::ui::SpriteId OwnPicture = 9;
    // The source answers one id for the default picture's address and another for any other
    // address, so the sprite on a chip tells which address was asked for. The numbers 7 and 9 only
    // have to differ from each other.
    Manager().Avatars().SetPictureSource([](const std::string& address) {
        return address == gui::pictures::DefaultAvatarIcon ? DefaultPicture : OwnPicture;
    });
    app::config::AvatarConfig avatar;
    // This id ties the configuration to the player's seat below. The computer's seat is given no
    // avatar id, which is the case under test.
    avatar.Id = Id(50);
    avatar.Image = "sprites/avatars/avatar_01.svg";
    Manager().Avatars().SetupAvatars({avatar});
    HoldLobby();
    auto player = Seat(1, 0);
    player.AvatarConfigId = Id(50);
    auto computer = Seat(3, 1, true);
    computer.IsBot = true;
    computer.Name = "Computer 1";
    fakes.lobby->players = {player, computer};
    Show<IUIGameLobbyPlayersPopupMediator>();
    // The page is looked up at each call and the path goes from the seat to its chip to the chip's
    // image, so the test sees the sprite that is really set and not what the seat's data says.
    const auto shown = [this](std::size_t seat) {
        const auto* chip = Players().Slot(seat).avatar.Get()->GetComponent<gui::UIAvatarView>();
        return chip->iconImage.Get()->GetComponent<platform::ui::Image>()->Sprite();
    };
    EXPECT_EQ(shown(0), OwnPicture);
    EXPECT_EQ(shown(1), DefaultPicture);
}

// The lobby belongs to player 2, so the local player sees the buttons of a guest. Both seats are
// ready from the start; what changes is the countdown, and the marks must follow it and not the
// seat data alone.
TEST_F(LobbyScreens, ReadyMarksShowOnlyDuringTheCountdownAndALeaverStopsIt)
{
    HoldLobby(true, 2);
    fakes.lobby->players = {Seat(1, 0, true), Seat(2, 1, true)};
    Show<IUIGameLobbyPlayersPopupMediator>();
    auto& page = Players();
    EXPECT_FALSE(page.Slot(0).IsReadyShown());
    Publish(app::LobbyTimerStartedCmd{30});
    // The timer command starts the countdown and this one brings the seats in again; the marks are
    // read after both.
    Publish(app::LobbyPlayersUpdatedCmd{fakes.lobby->players});
    EXPECT_TRUE(page.Slot(0).IsReadyShown());
    EXPECT_TRUE(page.Parts().Node(GameLobbyPlayersWidget::OwnReady).ActiveSelf());
    EXPECT_TRUE(page.Parts().Node(GameLobbyPlayersWidget::Ready).ActiveSelf()) << "not the owner: ready";
    Publish(app::LobbyPlayerLeftCmd{});
    // Both players still sit in the fake's list, so it is the command alone that ends the
    // countdown and brings the waiting state back.
    EXPECT_FALSE(page.IsTimerStarted());
    EXPECT_TRUE(page.Parts().Node(GameLobbyPlayersWidget::Waiting).ActiveSelf());
    // The press comes after the page has gone back to waiting and still sends ReadyGame. The count
    // of one also shows that nothing earlier in the test had sent it.
    Press(page, GameLobbyPlayersWidget::Ready);
    EXPECT_EQ(fakes.lobby->Count("ReadyGame"), 1u);
}

// Follows one countdown through its life as the owner: started, cancelled by hand, then forgotten
// when a player leaves. The last part checks that moving to the map tab afterwards sends no second
// cancel.
TEST_F(LobbyScreens, OwnerStartsCancelsAndMovesButALeaverForgetsTheCountdown)
{
    HoldLobby();
    fakes.lobby->players = {Seat(1, 0), Seat(2, 1)};
    Show<IUIGameLobbyPlayersPopupMediator>();
    auto& page = Players();
    Press(page, GameLobbyPlayersWidget::Start);
    EXPECT_EQ(fakes.lobby->Count("StartGame"), 1u);
    // The fake's flag is set by hand along with the timer command, so the service and the page
    // agree that a start is under way.
    fakes.lobby->started = true;
    Publish(app::LobbyTimerStartedCmd{30});
    EXPECT_TRUE(page.Parts().Node(GameLobbyPlayersWidget::Cancel).ActiveSelf());
    Press(page, GameLobbyPlayersWidget::Cancel);
    EXPECT_EQ(fakes.lobby->Count("CancelStartGame"), 1u);
    Publish(app::LobbyPlayerLeftCmd{});
    // The move comes after the player left. If the page still believed in a countdown, the cancel
    // count would rise from 1 to 2 here.
    Press(page, GameLobbyPlayersWidget::TabMap);
    EXPECT_EQ(fakes.lobby->Count("CancelStartGame"), 1u) << "the countdown was forgotten when the player left";
    EXPECT_TRUE(Shown<gui::IUIGameLobbySelectMapPopupMediator>());
    EXPECT_FALSE(Shown<IUIGameLobbyPlayersPopupMediator>()) << "a move hides the page once the target shows";
    EXPECT_EQ(fakes.lobby->Count("LeaveLobby"), 0u) << "a move does not leave the lobby";
}

// The options go into the fake before the page is shown, and the payload's second value opens it
// as ranked. Ranked play is what disables the button that adds a computer player.
TEST_F(LobbyScreens, OptionTextsAndTheRankedBotButton)
{
    HoldLobby();
    fakes.lobby->options.Immunity = contract::ImmunityType::VP5;
    fakes.lobby->options.TimePerTurn = contract::TimePerTurn::TwoDays;
    fakes.lobby->options.VictoryPoints = 25;
    Show<IUIGameLobbyPlayersPopupMediator>({std::nullopt, true});
    auto& page = Players();
    const auto text = [&](GameLobbyPlayersWidget id) { return page.Parts().Get<platform::ui::Text>(id).GetText(); };
    EXPECT_EQ(text(GameLobbyPlayersWidget::Immunity), "Until 5 VP");
    EXPECT_EQ(text(GameLobbyPlayersWidget::TimePerTurn), "2 days");
    EXPECT_EQ(text(GameLobbyPlayersWidget::VictoryPoints), "25");
    // The test never sets this option, so the text comes from the value the fake starts with.
    EXPECT_EQ(text(GameLobbyPlayersWidget::Culture), "On");
    EXPECT_FALSE(page.Parts().Get<gui::UIButtonWithStates>(GameLobbyPlayersWidget::AddBot).IsInteractable());
    EXPECT_EQ(text(GameLobbyPlayersWidget::InviteCode), "Code K7Q2XM");
    Press(page, GameLobbyPlayersWidget::Share);
    // The page shows the code with the word Code before it, but what is shared is the bare code,
    // ready to be typed in elsewhere.
    EXPECT_EQ(fakes.clipboard->text, "K7Q2XM");
}

// The steps run on one mediator and depend on their order. The first sets ranked and closes the
// map tab. The second has an empty payload: the mode stays ranked from the step before, while the
// map tab opens again. The third gives only the mode and turns it to normal.
TEST_F(LobbyScreens, PlayersPagePayloadKeepsTheModeAndGatesTheMapTab)
{
    HoldLobby();
    // Taken once and used for all the steps, because the kept mode lives in this object. The cast
    // to a reference throws if the registered mediator is of another type, so the test cannot go
    // on with a wrong one.
    auto& mediator = dynamic_cast<gui::UIGameLobbyPlayersPopupMediator&>(
        Manager().GetMediatorByKey(typeid(IUIGameLobbyPlayersPopupMediator)));
    struct Step
    {
        gui::UIGameLobbyPlayersPopupPayload payload;
        bool canChangeMap;
        contract::GameMode mode;
    };
    const Step steps[] = {{{false, true}, false, contract::GameMode::Ranked},
                          {{}, true, contract::GameMode::Ranked},
                          {{std::nullopt, false}, true, contract::GameMode::Normal}};
    for (const auto& step : steps) {
        Show<IUIGameLobbyPlayersPopupMediator>(step.payload);
        EXPECT_EQ(mediator.CanChangeMap(), step.canChangeMap);
        EXPECT_EQ(mediator.Mode(), step.mode);
        Press(Players(), GameLobbyPlayersWidget::TabMap);
        // Asks the flag's effect as well as its value: the press opens the map popup only where
        // the payload allows it.
        EXPECT_EQ(Shown<gui::IUIGameLobbySelectMapPopupMediator>(), step.canChangeMap);
        // In every step one of the two is already closed. Without the map tab the map popup never
        // opened, and with it the move has hidden the players page. Hiding both leaves the same
        // start for the next step either way.
        Manager().HideView<gui::IUIGameLobbySelectMapPopupMediator>({}, true);
        Manager().HideView<IUIGameLobbyPlayersPopupMediator>({}, true);
        RunUntilIdle();
    }
}

// Runs the same presses as a guest and then as the owner. The fake's list of kicked players is
// read only once, after both rounds.
TEST_F(LobbyScreens, OwnerToolsAreTheOwnersAndKickSendsThePlayer)
{
    for (const int owner : {2, 1}) {
        HoldLobby(true, owner);
        fakes.lobby->players = {Seat(1, 0), Seat(3, 1)};
        Show<IUIGameLobbyPlayersPopupMediator>();
        auto& page = Players();
        // Slot 2 is open but empty, as only two players sit, so its panel is the one that offers
        // to add somebody.
        page.Slot(2).addPanel.Get()->GetComponent<platform::ui::Button>()->OnClick().Raise();
        EXPECT_EQ(page.Parts().Node(GameLobbyPlayersWidget::AddTooltip).ActiveSelf(), owner == 1);
        // One's own seat is pressed before the other player's. The other way round, the owner's
        // tooltip would already be open from the other seat and the check would prove nothing.
        page.Slot(0).avatar.Get()->GetComponent<platform::ui::Button>()->OnClick().Raise();
        EXPECT_FALSE(page.Parts().Node(GameLobbyPlayersWidget::InfoTooltip).ActiveSelf()) << "not on one's own seat";
        page.Slot(1).avatar.Get()->GetComponent<platform::ui::Button>()->OnClick().Raise();
        EXPECT_EQ(page.Parts().Node(GameLobbyPlayersWidget::InfoTooltip).ActiveSelf(), owner == 1);
        Press(page, GameLobbyPlayersWidget::Remove);
        Manager().HideView<IUIGameLobbyPlayersPopupMediator>({}, true);
        RunUntilIdle();
    }
    // Remove was pressed in both rounds but the list holds one id. The guest's press therefore
    // sent nothing, and the owner's sent the player whose seat was pressed last, id 3.
    EXPECT_EQ(fakes.lobby->kicked, std::vector<Guid>{Id(3)});
}

// There are two kinds of leaving. Back is the player's own choice and tells the service to leave.
// A closed connection or a lobby already left closes the page and resets the lobby held here.
TEST_F(LobbyScreens, BackLeavesTheLobbyAndLostConnectionsCloseThePage)
{
    HoldLobby();
    Show<IUIGameLobbyPlayersPopupMediator>();
    Manager().Back();
    RunUntilIdle();
    EXPECT_EQ(fakes.lobby->Count("LeaveLobby"), 1u);
    EXPECT_FALSE(Shown<IUIGameLobbyPlayersPopupMediator>());
    for (const int which : {0, 1}) {
        HoldLobby();
        Show<IUIGameLobbyPlayersPopupMediator>();
        if (which == 0) {
            Publish(app::ConnectionClosedCmd{});
        } else {
            Publish(app::LobbyLeftCmd{});
        }
        EXPECT_FALSE(Shown<IUIGameLobbyPlayersPopupMediator>());
    }
    // One reset for each of the two rounds makes 2, which leaves none for the Back before them.
    EXPECT_EQ(fakes.lobby->Count("ResetLobby"), 2u);
}

TEST_F(LobbyScreens, TheInitialisedGameIsEnteredOnlineBehindTheOverlay)
{
    HoldLobby();
    Show<IUIGameLobbyPlayersPopupMediator>();
    Publish(app::GameInitializeCmd{});
    // An ASSERT, because the next lines read the first entry of both lists.
    ASSERT_EQ(fakes.states->entered.size(), 1u);
    EXPECT_EQ(fakes.states->entered[0], typeid(app::states::IGameState).name());
    // The state machine keeps payloads by their base type. The cast gives null for any other kind,
    // which the ASSERT below catches before the payload is read.
    const auto* payload = dynamic_cast<const session::GameStatePayload*>(fakes.states->payloads[0].get());
    ASSERT_NE(payload, nullptr);
    EXPECT_EQ(payload->GameConnectionType, session::GameConnectionType::Server);
    EXPECT_EQ(audio->Count("music_gameplay"), 1u);
    // The page is looked for only after several scheduler ticks, each run until idle, so that work
    // put off to a later tick is done before the check.
    for (int i = 0; i < 3; ++i) {
        scheduler.Tick({});
        RunUntilIdle();
    }
    EXPECT_FALSE(Shown<IUIGameLobbyPlayersPopupMediator>());
}

// The fake holds no map, so showing the page asks for the details, and the answers are then
// published by hand: first one that is no map, then a good one.
TEST_F(LobbyScreens, AMapDetailsAnswerOfAPreviewShowsTheMap)
{
    HoldLobby();
    Show<IUIGameLobbyPlayersPopupMediator>();
    EXPECT_EQ(fakes.maps->calls, std::vector<std::string>{"GetGameMapDetails"}) << "no map held";
    contract::GameMapDetailsDto details;
    details.Name = "Grand";
    // Two hexes are enough to show how the size is found: the largest x is 10.5, cut to 10, and
    // the largest y is 8. The two maxima come from different hexes.
    for (const auto& [x, y] : {std::pair{10.5f, 3.0f}, std::pair{2.0f, 8.0f}}) {
        contract::HexConfigDto hex;
        hex.Position = {x, y};
        // A hex needs its six neighbour entries, even empty ones, to count as part of a map. The
        // broken copy below differs in just this and in its name.
        hex.Neighbors.resize(6);
        details.Hexes.push_back(hex);
    }
    const auto map = gui::MapFromDetails(details);
    EXPECT_EQ(map.SizeX, 10);
    EXPECT_EQ(map.SizeY, 8);
    const auto name = [&] {
        return Players().Parts().Get<platform::ui::Text>(GameLobbyPlayersWidget::MapName).GetText();
    };
    auto broken = details;
    broken.Name = "Broken";
    broken.Hexes[0].Neighbors.clear();
    Publish(app::OnGetGameMapDetailsSuccessCmd{broken, contract::MapGettingType::Preview});
    EXPECT_EQ(name(), "") << "an answer that is no map changes nothing";
    Publish(app::OnGetGameMapDetailsSuccessCmd{details, contract::MapGettingType::Preview});
    EXPECT_EQ(name(), "Grand");
    // One tile is drawn for each hex of the details.
    EXPECT_EQ(Players().Parts().Get<gui::UILobbyMapPreview>(GameLobbyPlayersWidget::MapPreview).TileCount(), 2u);
}

// The lobby's small board draws each tile as a player would read it: ports in the sea, never as land of an unknown
// kind, and fogged land as fog, never showing its terrain.
TEST_F(LobbyScreens, TheMapPreviewDrawsPortsAsSeaAndFogAsFog)
{
    namespace Ids = app::config::ConfigIds;
    BrimholtGameplay::Models::MapModel map;
    // Adds a hex with only the fields that decide its colour. An empty id for the port means there
    // is none.
    const auto add = [&map](float x, const contract::Guid& tile, bool port, bool fog) {
        BrimholtGameplay::Models::HexModel hex;
        hex.Position = {x, 0};
        hex.TileConfigId = tile;
        hex.PortConfigId = port ? Id(70) : contract::Guid{};
        hex.FogOfWar = fog;
        map.Hexes.push_back(hex);
    };
    // The hexes go in from left to right, and the checks below rely on that order: child 0 is the
    // port, 1 the forest, 2 the same forest under fog, 3 a tile id the preview does not know.
    add(0, {}, true, false);
    add(1, Ids::ForestTile, false, false);
    add(2, Ids::ForestTile, false, true);
    add(3, Id(71), false, false);
    // A bare node with a size of its own is enough, because the test reads the fill colours from
    // the nodes and no pixels are drawn.
    platform::ui::Node root;
    root.SetSize({400, 100});
    auto& preview = root.AddComponent<gui::UILobbyMapPreview>();
    preview.Show(&map);
    ASSERT_EQ(root.ChildCount(), 4u);
    const auto fill = [&root](std::size_t i) {
        return root.Child(i)->GetComponent<platform::ui::PolygonGraphic>()->fill;
    };
    EXPECT_EQ(fill(0), gui::look::SeaLight) << "a port";
    EXPECT_EQ(fill(1), platform::ui::Color::FromRgb(0x2e7d32)) << "a forest";
    // The same tile id as child 1 gives another colour, so fog is decided before the terrain is
    // looked at.
    EXPECT_EQ(fill(2), platform::ui::Color::FromRgb(0x0d1b2a, 0.85f)) << "a fogged forest";
    EXPECT_EQ(fill(3), gui::look::SeaLight) << "an unknown terrain";
}

// Outside a lobby all six times are offered. Inside one, the choice is narrowed to the times of
// the same kind as the lobby's: two beside one and a half minutes, four beside two days, and 2 + 4
// makes the six. Whether the game is ranked can be changed only before there is a lobby.
TEST_F(LobbyScreens, SettingsTimeListsFollowTheLobby)
{
    using contract::TimePerTurn;
    struct Case
    {
        bool inLobby;
        TimePerTurn time;
        std::size_t offered;
    };
    for (const auto& c : {Case{false, TimePerTurn::OneMinute, 6}, Case{true, TimePerTurn::OneAndHalfMinute, 2},
                          Case{true, TimePerTurn::TwoDays, 4}}) {
        if (c.inLobby) {
            HoldLobby();
        } else {
            fakes.lobby->lobby.reset();
        }
        fakes.lobby->options.TimePerTurn = c.time;
        Show<IUIGameLobbySettingsPopupMediator>();
        EXPECT_EQ(Settings().TimePerTurnValues().size(), c.offered);
        EXPECT_EQ(Settings().GetTimePerTurn(), c.time);
        EXPECT_EQ(Settings().Parts().Get<platform::ui::Toggle>(GameLobbySettingsWidget::Ranked).IsInteractable(),
                  !c.inLobby);
        Manager().HideView<IUIGameLobbySettingsPopupMediator>({}, true);
        RunUntilIdle();
    }
}

// Follows the settings page through four showings, three inside a lobby and one outside. The
// records are cleared between some of them, and each count holds only from the last clearing.
TEST_F(LobbyScreens, SettingsSendOnlyChangedOptionsAndCreateOutsideALobby)
{
    HoldLobby();
    fakes.lobby->options.VictoryPoints = 19; // not offered: the selection stays
    Show<IUIGameLobbySettingsPopupMediator>();
    Press(Settings(), GameLobbySettingsWidget::TabPlayers);
    // Since 19 is not in the list, the page shows 21. Leaving compares what is shown with what the
    // lobby holds, finds 21 against 19 and sends the options, though nobody touched a field.
    EXPECT_EQ(fakes.lobby->Count("UpdateLobbyOptions"), 1u) << "the shown 21 differs from 19";
    fakes.lobby->sentOptions.clear();
    fakes.lobby->calls.clear();
    Show<IUIGameLobbySettingsPopupMediator>();
    Press(Settings(), GameLobbySettingsWidget::TabPlayers);
    // The first move sent 21, so the page now shows what the lobby holds and leaving has nothing
    // to send.
    EXPECT_EQ(fakes.lobby->Count("UpdateLobbyOptions"), 0u) << "nothing changed";
    Show<IUIGameLobbySettingsPopupMediator>();
    Settings().Parts().Get<platform::ui::Dropdown>(GameLobbySettingsWidget::Immunity).SetValue(2);
    Press(Settings(), GameLobbySettingsWidget::TabMap);
    // The records were cleared after the first move and the second sent nothing, so the single
    // entry is the one from this move.
    ASSERT_EQ(fakes.lobby->sentOptions.size(), 1u);
    EXPECT_EQ(fakes.lobby->sentOptions[0].Immunity, contract::ImmunityType::VP5);
    EXPECT_EQ(fakes.lobby->Count("LeaveLobby"), 0u);
    Manager().HideView<gui::IUIGameLobbySelectMapPopupMediator>({}, true);
    RunUntilIdle();
    fakes.lobby->lobby.reset();
    fakes.lobby->calls.clear();
    Show<IUIGameLobbySettingsPopupMediator>();
    Press(Settings(), GameLobbySettingsWidget::Create);
    // Outside a lobby the options are sent even though no field was changed, and before the lobby
    // is created. The exact list checks that order too.
    EXPECT_EQ(fakes.lobby->calls, (std::vector<std::string>{"UpdateLobbyOptions", "CreateNewLobby"}));
    // The fake creates no lobby by itself, so one is put in place and the loaded command
    // published, as an answer to the creation.
    HoldLobby();
    Publish(app::LobbyLoadedCmd{});
    EXPECT_TRUE(Shown<IUIGameLobbyPlayersPopupMediator>());
    Manager().Back();
    RunUntilIdle();
    EXPECT_EQ(fakes.lobby->Count("LeaveLobby"), 1u);
}

// The order of the values is used as an index into the names in CaseName. A new screen needs a
// name at the same place there, a case in the test's switch and an entry in the instantiation.
enum class Screen { NewGame, PlayersOwner, PlayersCountdown, SettingsOutside, SettingsInside };

// Holds no world of its own: each case builds one inside the test, over a harness that draws, from
// the size in its parameter.
class LobbyScreenshot : public ::testing::TestWithParam<std::tuple<platform::ui::Vec2, Screen>>
{
};

TEST_P(LobbyScreenshot, IsLaidOutForAPlayer)
{
    const auto [size, screen] = GetParam();
    LobbyWorld<ScreenshotHarness> world(size);
    platform::ui::Node* root = nullptr;
    contract::GameMapDetailsDto details;
    details.Name = "Classic";
    // A board of 7 by 7 hexes with a rim of sea: 24 sea hexes around 25 of forest. Each gets six
    // neighbour entries, without which the details would not be taken for a map.
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 7; ++x) {
            contract::HexConfigDto hex;
            hex.Position = {static_cast<float>(x), static_cast<float>(y)};
            const bool sea = x == 0 || y == 0 || x == 6 || y == 6;
            hex.IsWater = sea;
            hex.TileConfigId = sea ? app::config::ConfigIds::SeaTile : app::config::ConfigIds::ForestTile;
            hex.Neighbors.resize(6);
            details.Hexes.push_back(hex);
        }
    }
    switch (screen) {
    case Screen::NewGame:
        world.Show<gui::IUINewGamePopupMediator>();
        root = world.ViewObject<gui::IUINewGamePopupMediator>();
        break;
    case Screen::PlayersOwner:
    case Screen::PlayersCountdown:
        // Owner 1 is the local player and gets the owner's page; owner 2 makes the local player a
        // guest, which is the view wanted for the countdown.
        world.HoldLobby(true, screen == Screen::PlayersOwner ? 1 : 2);
        // The map is held from the start, so the page has a board to draw at once instead of
        // having to ask for one.
        world.fakes.lobby->map = gui::MapFromDetails(details);
        world.fakes.lobby->players = {Seat(1, 0, true), Seat(2, 1), Seat(3, 2, true)};
        // A computer's seat names no avatar of the configuration.
        world.fakes.lobby->players[2].IsBot = true;
        world.fakes.lobby->players[2].Name = "Computer 1";
        world.fakes.chat->unread = 3;
        world.Show<IUIGameLobbyPlayersPopupMediator>();
        if (screen == Screen::PlayersCountdown) {
            world.Publish(app::LobbyTimerStartedCmd{25});
            world.Publish(app::LobbyPlayersUpdatedCmd{world.fakes.lobby->players});
        } else {
            // Opens the tooltip about the second player, so that the owner's picture is checked
            // with it on the page.
            world.Players().Slot(1).avatar.Get()->GetComponent<platform::ui::Button>()->OnClick().Raise();
        }
        root = world.template ViewObject<IUIGameLobbyPlayersPopupMediator>();
        break;
    case Screen::SettingsOutside:
    case Screen::SettingsInside:
        if (screen == Screen::SettingsInside) {
            world.HoldLobby();
        }
        world.Show<IUIGameLobbySettingsPopupMediator>();
        root = world.template ViewObject<IUIGameLobbySettingsPopupMediator>();
        {
            // Inside a lobby the button applies the options; before there is one, it makes the lobby.
            const auto& view = *root->GetComponent<gui::UIGameLobbySettingsPopupView>();
            const auto& button = view.Parts().Get<gui::UIButtonWithStates>(gui::GameLobbySettingsWidget::Create);
            EXPECT_EQ(button.labels[0].Get()->GetComponent<platform::ui::Text>()->GetText(),
                      screen == Screen::SettingsInside ? "Apply settings" : "Create lobby");
        }
        break;
    }
    ASSERT_NE(root, nullptr);
    world.ShootAndCheckLayout(*root);
    EXPECT_TRUE(Near(world.AtLogical({20, 20}), gui::look::Dim, 0.2f) ||
                !Near(world.AtLogical({20, 20}), gui::look::Accent, 0.1f));
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<platform::ui::Vec2, Screen>>& param)
{
    // Indexed by the value of Screen, so the names must stand in the same order as the enum.
    // Google Test accepts only letters, digits and underscores in these names and wants each to be
    // unique, hence size, underscore, screen.
    static const char* const screens[] = {"NewGame", "PlayersOwner", "PlayersCountdown", "SettingsOutside",
                                          "SettingsInside"};
    return SizeName(std::get<0>(param.param)) + "_" + screens[static_cast<int>(std::get<1>(param.param))];
}

// Each screen is drawn at each size, so three sizes and five screens make fifteen cases.
INSTANTIATE_TEST_SUITE_P(AllSizes, LobbyScreenshot,
                         ::testing::Combine(::testing::ValuesIn(ScreenSizes()),
                                            ::testing::Values(Screen::NewGame, Screen::PlayersOwner,
                                                              Screen::PlayersCountdown, Screen::SettingsOutside,
                                                              Screen::SettingsInside)),
                         CaseName);

} // namespace
} // namespace bh_test
