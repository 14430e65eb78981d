// The map page, the open-lobby and my-games lists and the chat popup over fakes: map categories, the empty list,
// the repeated preview, client-side sorting and the road to the settings and players pages; the lobby list's
// entries, map names, chips, refresh on scaled time, hiding, two lists, a lost answer and the invite code; every
// list's pictures; the my-games ranges over seeds and the local start; chat lines, local time, unread count, the
// character filter, blank sends, pause, the mode filter and names that look like markup; and screenshots at the
// three sizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "app/commands/ui_commands.hpp"
#include "app/config/config_ids.hpp"
#include "app/states/state_keys.hpp"
#include "gui/framework/look.hpp"
#include "gui/framework/pictures.hpp"
#include "gui/framework/widgets/ui_avatar_view.hpp"
#include "gui/meta/chat_popup/ui_chat_popup_mediator.hpp"
#include "gui/meta/game_lists/game_entry_layout.hpp"
#include "gui/meta/game_lobby_select_map_popup/ui_game_lobby_select_map_popup_mediator.hpp"
#include "gui/meta/join_games_popup/ui_join_games_popup_mediator.hpp"
#include "gui/meta/my_games_popup/ui_my_games_popup_mediator.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/input_field.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/toggle.hpp"
#include "session/game/game_state_payload.hpp"
#include "tests/gui/meta/lobby_rig.hpp"
#include "tests/gui/support/screenshot.hpp"
#include "tests/platform/ui/fake_measurer.hpp"

namespace bh_test {
namespace {

using contract::Guid;
using gui::GameLobbySelectMapWidget;
using gui::IUIChatPopupMediator;
using gui::IUIGameLobbyPlayersPopupMediator;
using gui::IUIGameLobbySelectMapPopupMediator;
using gui::IUIGameLobbySettingsPopupMediator;
using gui::IUIJoinGamesPopupMediator;
using gui::IUIMyGamesPopupMediator;

// A map as the list request returns it. The short id and the guid come from the same number, and
// day counts from the clock's epoch, so a larger day is a newer map.
contract::GameMapListItemDto ListedMap(std::int64_t id, const char* name, int games, int day)
{
    contract::GameMapListItemDto map;
    map.MapId = id;
    map.MapGuidId = Id(static_cast<int>(id));
    map.Name = name;
    map.GamesCount = games;
    map.MaxPlayers = 4;
    map.CreatedAt = contract::DateTime::FromTimePoint(app::DateTime{} + std::chrono::hours(24 * day));
    return map;
}

// A full rectangle of hexes with a border of sea. Ten columns by eight rows leave 8 by 6 hexes of
// land.
contract::GameMapDetailsDto Details(std::int64_t id, const char* name, int columns, int rows)
{
    contract::GameMapDetailsDto details;
    details.MapId = id;
    details.MapGuidId = Id(static_cast<int>(id));
    details.Name = name;
    details.MaxPlayers = 4;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            contract::HexConfigDto hex;
            // Positions start at 0, so ten columns end at x = 9. The test that selects a map
            // relies on this when it expects a SizeX of 9.
            hex.Position = {static_cast<float>(x), static_cast<float>(y)};
            hex.Neighbors.resize(6);
            const bool sea = x == 0 || y == 0 || x == columns - 1 || y == rows - 1;
            hex.IsWater = sea;
            // The land is mixed by a fixed pattern so that every run draws the same map: hex (1,
            // 2) sums to 3 and becomes field, and hex (1, 1) sums to 2 and becomes forest.
            hex.TileConfigId = sea                ? app::config::ConfigIds::SeaTile
                               : (x + y) % 3 == 0 ? app::config::ConfigIds::FieldTile
                                                  : app::config::ConfigIds::ForestTile;
            details.Hexes.push_back(hex);
        }
    }
    return details;
}

// The bundled maps' ids, as the back end's preset maps carry them, and one the client has never seen.
const Guid ClassicMap = Guid::Parse("3d8f6a52-1c4e-4b7a-9e21-6f0b2d7c9a10");
const Guid GrandMap = Guid::Parse("8b2e4c19-7d3a-4f65-a0c8-19e7f4b2d356");
// Also the default map of OpenLobby, so a lobby made without a map shows the name given to custom
// maps.
const Guid UnknownMap = Guid::Parse("8f0c2a8e-1c44-4d1e-9b55-0a6f3a1b2c3d");

// An open lobby with the given number of seated players. The remaining options are the same in
// each lobby, so entries differ only by what a test passes in.
contract::LobbyDto OpenLobby(int id, contract::GameMode mode, int players, const Guid& map = UnknownMap)
{
    contract::LobbyDto lobby;
    lobby.LobbyId = Id(id);
    lobby.Options.MapId = map;
    lobby.Options.Mode = mode;
    lobby.Options.VictoryPoints = 13;
    lobby.Options.TimePerTurn = contract::TimePerTurn::OneAndHalfMinute;
    for (int i = 0; i < players; ++i) {
        // Lobby 2 seats the players 20, 21, 22 and so on, so players of different lobbies have
        // different ids while a lobby has no more than ten.
        lobby.Players.push_back(Seat(id * 10 + i, i));
    }
    return lobby;
}

contract::ChatTextMessageDto Said(int sender, const char* text, int hour = 18, int minute = 30)
{
    contract::ChatTextMessageDto message;
    message.SenderId = Id(sender);
    message.Text = text;
    // The day is fixed and far from both ends of the calendar, so a shift by a time zone can cross
    // midnight without trouble. Only the hour and minute reach the screen.
    message.Timestamp.ClockTime = contract::DateTime::FromTimePoint(
        app::DateTime{} + std::chrono::hours(24 * 20000) + std::chrono::hours(hour) + std::chrono::minutes(minute));
    return message;
}

// The fixture is the world itself, so each test starts with fresh fakes and popups and can use the
// bus, the fakes and the scheduler directly.
class LobbyLists : public ::testing::Test, public LobbyWorld<GuiHarness>
{
  protected:
    gui::UIGameLobbySelectMapPopupView& MapPage()
    {
        return ViewOf<IUIGameLobbySelectMapPopupMediator, gui::UIGameLobbySelectMapPopupView>();
    }
    gui::UIJoinGamesPopupView& JoinList() { return ViewOf<IUIJoinGamesPopupMediator, gui::UIJoinGamesPopupView>(); }
    gui::UIChatPopupView& Chat() { return ViewOf<IUIChatPopupMediator, gui::UIChatPopupView>(); }
    // Scaled time passes on the scheduler.
    void Pass(double seconds)
    {
        // Time moves in half-second steps, which a double holds exactly: 9.5 seconds are 19 ticks.
        // A length that is no multiple of 0.5 is rounded up to the next step.
        for (double t = 0; t < seconds; t += 0.5) {
            platform::frame::FrameTime time;
            time.deltaTime = 0.5;
            time.unscaledDeltaTime = 0.5;
            scheduler.Tick(time);
        }
        RunUntilIdle();
    }
    // The fake notes the call together with its argument, so "GetLobbies Live" and "GetLobbies
    // Daily" are counted apart.
    std::size_t Requests(const std::string& call) const { return fakes.lobby->Count(call); }
};

TEST_F(LobbyLists, MapCategoriesAskForTheirListsAndTheFirstMapIsPreviewed)
{
    Show<IUIGameLobbySelectMapPopupMediator>();
    EXPECT_EQ(fakes.maps->calls, std::vector<std::string>{"GetPresetMaps"}) << "the official list on first showing";
    EXPECT_EQ(audio->Count("sfx_ui_toggle"), 1u);
    // The answer comes with Classic first, but Grand has 9 games against 3, so the page has to
    // reorder it.
    Publish(app::OnGetPresetMapsSuccessCmd{{ListedMap(7, "Classic", 3, 1), ListedMap(8, "Grand", 9, 2)}});
    auto& page = MapPage();
    ASSERT_EQ(page.Entries().size(), 2u);
    EXPECT_EQ(page.Entries()[0]->MapLongId, 8) << "most played first";
    // Nobody has pressed an entry yet. The page itself asks for the details of the first map after
    // sorting.
    EXPECT_EQ(fakes.maps->details, std::vector<std::int64_t>{8});
    page.Entries()[0]->OnClick(true);
    EXPECT_EQ(fakes.maps->details.size(), 1u) << "the previewed entry asks for nothing again";
    struct Case
    {
        GameLobbySelectMapWidget button;
        const char* request;
    };
    // The favourites and the full list both use the preset request, while my own maps have a
    // request of their own.
    for (const auto& c : {Case{GameLobbySelectMapWidget::My, "GetPlayerMaps"},
                          Case{GameLobbySelectMapWidget::Favorites, "GetPresetMaps"},
                          Case{GameLobbySelectMapWidget::All, "GetPresetMaps"}}) {
        Press(page, c.button);
        EXPECT_EQ(fakes.maps->calls.back(), c.request);
        // The old category's entries are removed on the press and not only when the new answer
        // arrives, so they cannot be chosen under the wrong category.
        EXPECT_TRUE(page.Entries().empty());
    }
    // An empty answer is valid: it leaves no entries, and there is no first map to preview.
    Publish(app::OnGetPresetMapsSuccessCmd{{}});
    EXPECT_TRUE(page.Entries().empty());
    EXPECT_FALSE(page.IsPreviewShown());
}

TEST_F(LobbyLists, MapsAreSortedAndFilteredOnTheClient)
{
    // The days are 3, 1 and 2 and the games 5, 9 and 1. The small c in "classic" tells a sort that
    // ignores case from one by character codes, which would put that name last.
    const std::vector<contract::GameMapListItemDto> maps = {ListedMap(1, "Grand", 5, 3), ListedMap(2, "classic", 9, 1),
                                                            ListedMap(3, "Islands", 1, 2)};
    struct Case
    {
        int sorting;
        const char* search;
        std::vector<std::int64_t> shown;
    };
    // Sorting 0 puts the newest first (days 3, 2, 1) and 3 the oldest. Sortings 1 and 2 expect the
    // same ids, because the games played (9, 5, 1) and the names without regard to case give one
    // order here, and 4 expects the reverse. Searching "AN" finds Grand and Islands, so case does
    // not matter there either.
    for (const auto& c : {Case{0, "", {1, 3, 2}}, Case{1, "", {2, 1, 3}}, Case{2, "", {2, 1, 3}},
                          Case{3, "", {2, 3, 1}}, Case{4, "", {3, 1, 2}}, Case{1, "AN", {1, 3}}}) {
        std::vector<std::int64_t> ids;
        // The function is static and takes all it needs, so this test opens no popup.
        for (const auto& map : gui::UIGameLobbySelectMapPopupMediator::SortAndFilter(maps, c.sorting, c.search)) {
            ids.push_back(map.MapId);
        }
        EXPECT_EQ(ids, c.shown) << c.sorting << " " << c.search;
    }
}

TEST_F(LobbyLists, SelectingAMapLeadsToTheSettingsAndTheTabsWaitForIt)
{
    fakes.lobby->custom = true;
    Show<IUIGameLobbySelectMapPopupMediator>();
    auto& page = MapPage();
    // Neither the players tab nor the select button may reach the lobby before a map is there. The
    // empty call list below covers both presses.
    Press(page, GameLobbySelectMapWidget::TabPlayers);
    Press(page, GameLobbySelectMapWidget::Select);
    EXPECT_TRUE(fakes.lobby->calls.empty()) << "no map yet";
    Publish(app::OnGetPresetMapsSuccessCmd{{ListedMap(7, "Classic", 3, 1)}});
    // The list alone is not enough to select a map: the details carry the hexes, and their arrival
    // brings up the preview.
    Publish(app::OnGetGameMapDetailsSuccessCmd{Details(7, "Classic", 10, 8), contract::MapGettingType::Preview});
    EXPECT_TRUE(page.IsPreviewShown());
    Press(page, GameLobbySelectMapWidget::Select);
    EXPECT_EQ(fakes.lobby->calls, std::vector<std::string>{"SetMap"});
    // The map from Details is ten columns wide, numbered from 0 to 9.
    EXPECT_EQ(fakes.lobby->map->SizeX, 9);
    EXPECT_TRUE(Shown<IUIGameLobbySettingsPopupMediator>());
    EXPECT_FALSE(Shown<IUIGameLobbySelectMapPopupMediator>());
    Manager().HideView<IUIGameLobbySettingsPopupMediator>({}, true);
    // The page is shown a second time and the reference taken earlier is used again, so this test
    // depends on the view outliving its hiding.
    Show<IUIGameLobbySelectMapPopupMediator>();
    Press(page, GameLobbySelectMapWidget::TabPlayers);
    Press(page, GameLobbySelectMapWidget::TabPlayers);
    // The first press asks for a lobby and the page stays open until it has loaded. Without the
    // wait, a quick double press would create two lobbies.
    EXPECT_EQ(fakes.lobby->Count("CreateNewLobby"), 1u) << "a second press waits for the lobby";
    // The fake must hold the lobby before the loaded command goes out, because the players page
    // opens in answer to that command and shows the lobby.
    HoldLobby();
    Publish(app::LobbyLoadedCmd{});
    EXPECT_TRUE(Shown<IUIGameLobbyPlayersPopupMediator>());
    EXPECT_FALSE(Shown<IUIGameLobbySelectMapPopupMediator>());
}

TEST_F(LobbyLists, OpenLobbiesShowTheirEntriesAndChipsUpToTheSlots)
{
    Show<IUIJoinGamesPopupMediator>({contract::GameType::Live});
    // The three lobbies cover the edges: a ranked one on an unknown map, one with six players,
    // which is more than an entry has seats, and one with no players at all.
    Publish(app::LobbyListUpdatedCmd{{OpenLobby(1, contract::GameMode::Ranked, 2),
                                      OpenLobby(2, contract::GameMode::Normal, 6, ClassicMap),
                                      OpenLobby(3, contract::GameMode::Normal, 0, GrandMap)}});
    const auto& entries = JoinList().Games();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0]->GameId, Id(1));
    // Counts the occupied seats. An entry has a fixed row of them, and the ones without a player
    // stay there marked as empty, so the length of the row says nothing.
    const auto seated = [](const gui::UIJoinGameView& entry) {
        return std::count_if(entry.players.begin(), entry.players.end(), [](const platform::ui::NodeRef& seat) {
            return !seat.Get()->GetComponent<gui::UIJoinGamePlayerView>()->IsEmpty();
        });
    };
    EXPECT_EQ(seated(*entries[0]), 2);
    EXPECT_EQ(seated(*entries[1]), gui::GameEntrySeats) << "chips beyond the seats are dropped";
    const auto text = [](const platform::ui::NodeRef& ref) {
        return ref.Get()->GetComponent<platform::ui::Text>()->GetText();
    };
    EXPECT_EQ(text(entries[0]->mapInfo), "Ranked");
    EXPECT_EQ(text(entries[1]->mapInfo), "Casual");
    EXPECT_TRUE(entries[0]->star.Get()->ActiveSelf());
    EXPECT_FALSE(entries[1]->star.Get()->ActiveSelf()) << "the star marks ranked games only";
    // A map is named, never shown by its id: a map that comes with the client by its name, any other as a custom map.
    EXPECT_EQ(text(entries[1]->mapName), "Classic");
    EXPECT_EQ(text(entries[2]->mapName), "Grand");
    EXPECT_EQ(text(entries[0]->mapName), "Custom map");
    // The third entry must join lobby 3. Pressing any entry but the first shows that each button
    // carries its own lobby's id.
    entries[2]->selectGameButton.Get()->GetComponent<gui::UIButtonWithStates>()->OnClick().Raise();
    EXPECT_EQ(fakes.lobby->joined, std::vector<Guid>{Id(3)});
}

// Each list shows a player's picture as the avatar configuration gives it, the computer's own picture for a computer
// player, and the default picture where none is set: never an empty disc.
TEST_F(LobbyLists, EveryListShowsTheConfiguredPictureTheComputersOrTheDefault)
{
    std::map<std::string, platform::ui::SpriteId> pictures;
    auto& avatars = Manager().Avatars();
    // The source has to be in place before the avatars are set up, because the set-up asks it for
    // their pictures. The lookups with at() further down throw for an address that was not asked
    // for.
    avatars.SetPictureSource([&pictures](const std::string& address) {
        return pictures.emplace(address, static_cast<platform::ui::SpriteId>(pictures.size() + 1)).first->second;
    });
    const auto bundled = BundledAvatars();
    avatars.SetupAvatars(bundled.Avatars);
    avatars.SetupComputerAvatar(bundled.ComputerAvatar);
    const auto& chosen = bundled.Avatars.at(4);
    // One seat for each rule: a configured avatar, none set, and a computer player. The expected
    // pictures below stand in the same order.
    std::vector<contract::LobbyPlayerInfoDto> seats = {Seat(2, 0), Seat(3, 1), Seat(4, 2)};
    seats[0].AvatarConfigId = chosen.Id;
    seats[2].IsBot = true;
    const std::vector<platform::ui::SpriteId> expected = {pictures.at(chosen.Image),
                                                          avatars.Picture(gui::pictures::DefaultAvatarIcon),
                                                          pictures.at(bundled.ComputerAvatar)};
    const auto icon = [](const gui::UIAvatarView& chip) {
        return chip.iconImage.Get()->GetComponent<platform::ui::Image>()->Sprite();
    };

    // The open lobbies.
    Show<IUIJoinGamesPopupMediator>({contract::GameType::Live});
    auto listed = OpenLobby(1, contract::GameMode::Normal, 0);
    // Replaces the empty player list, so the entry holds exactly the three prepared seats.
    listed.Players = seats;
    Publish(app::LobbyListUpdatedCmd{{listed}});
    const auto& entry = *JoinList().Games().at(0);
    for (std::size_t i = 0; i < seats.size(); ++i) {
        EXPECT_EQ(icon(*entry.players[i].Get()->GetComponent<gui::UIJoinGamePlayerView>()), expected[i]) << i;
    }
    Manager().Back();
    RunUntilIdle();

    // The lobby's own seats.
    HoldLobby();
    fakes.lobby->players = seats;
    Show<IUIGameLobbyPlayersPopupMediator>();
    for (std::size_t i = 0; i < seats.size(); ++i) {
        EXPECT_EQ(icon(*Players().Slot(i).avatar.Get()->GetComponent<gui::UIAvatarView>()), expected[i]) << i;
    }

    // The lobby chat, and a sender nobody knows.
    fakes.chat->lobbyMessages = {Said(2, "a"), Said(3, "b"), Said(4, "c"), Said(9, "d")};
    Show<IUIChatPopupMediator>({true});
    const auto lines = Chat().Lines();
    ASSERT_EQ(lines.size(), 4u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto* chip = lines[i]->GetComponent<gui::UIAvatarView>();
        ASSERT_NE(chip, nullptr) << i;
        // The fourth line lies beyond the expected pictures and falls back to expected[1], the
        // default picture.
        EXPECT_EQ(icon(*chip), i < expected.size() ? expected[i] : expected[1]) << i;
    }
    Manager().Back();
    RunUntilIdle();

    // My games: a configured picture on every seated player.
    Show<IUIMyGamesPopupMediator>();
    // These games are made up at random, so the test cannot say which picture a seat gets. It only
    // asks that each seated player has one from the configuration.
    for (const auto* game : ViewOf<IUIMyGamesPopupMediator, gui::UIMyGamesPopupView>().Games()) {
        for (const auto& seat : game->players) {
            const auto& player = *seat.Get()->GetComponent<gui::UIMyGamePlayerView>();
            if (!player.IsEmpty()) {
                EXPECT_TRUE(std::any_of(bundled.Avatars.begin(), bundled.Avatars.end(),
                                        [&](const auto& a) { return pictures.at(a.Image) == icon(player); }));
            }
        }
    }
}

TEST_F(LobbyLists, OpenLobbiesAreAskedForAgainTenScaledSecondsAfterEachRequest)
{
    Show<IUIJoinGamesPopupMediator>({contract::GameType::Live});
    // The request is sent on showing, and from here the ten seconds count.
    EXPECT_EQ(Requests("GetLobbies Live"), 1u);
    Pass(9.5);
    EXPECT_EQ(Requests("GetLobbies Live"), 1u);
    // The time since the request passes ten seconds, 10.5 in all. No list has been published yet,
    // so the refresh cannot depend on an answer.
    Pass(1);
    EXPECT_EQ(Requests("GetLobbies Live"), 2u) << "a lost answer does not end the refreshing";
    // Each arriving list could plan a refresh of its own. If both stayed pending, the next 10.5
    // seconds would bring the count to 4 instead of 3.
    Publish(app::LobbyListUpdatedCmd{{}});
    Publish(app::LobbyListUpdatedCmd{{}});
    Pass(10.5);
    EXPECT_EQ(Requests("GetLobbies Live"), 3u) << "two lists leave one pending refresh";
    Manager().Back();
    RunUntilIdle();
    auto& mediator =
        dynamic_cast<gui::UIJoinGamesPopupMediator&>(Manager().GetMediatorByKey(typeid(IUIJoinGamesPopupMediator)));
    // Hiding must cancel the planned refresh, not merely ignore it when it comes due. The 30
    // seconds that follow would have room for several requests.
    EXPECT_FALSE(mediator.IsRefreshPending());
    Pass(30);
    EXPECT_EQ(Requests("GetLobbies Live"), 3u) << "hidden: no more requests";
}

TEST_F(LobbyLists, DailyListsJoinByCodeAndAJoinedLobbyOpensThePlayersPage)
{
    Show<IUIJoinGamesPopupMediator>({contract::GameType::Daily});
    auto& list = JoinList();
    // The type passed to Show sets the switch. The Live switch cannot be pressed while the daily
    // list is open.
    EXPECT_TRUE(list.Parts().Get<platform::ui::Toggle>(gui::JoinGamesWidget::Daily).IsOn());
    EXPECT_FALSE(list.Parts().Get<platform::ui::Toggle>(gui::JoinGamesWidget::Live).IsInteractable());
    EXPECT_EQ(Requests("GetLobbies Daily"), 1u);
    auto& code = list.Parts().Get<platform::ui::InputField>(gui::JoinGamesWidget::Code);
    // The blank code comes first. As the list of codes ends with one element, the first press sent
    // nothing.
    for (const char* typed : {"   ", "K7Q2XM"}) {
        code.SetText(typed);
        Press(list, gui::JoinGamesWidget::JoinCode);
    }
    EXPECT_EQ(fakes.lobby->inviteCodes, std::vector<std::string>{"K7Q2XM"});
    // An invite code is joined as a live game even from the daily list.
    EXPECT_EQ(fakes.lobby->calls.back(), "JoinToLobbyWithType Live");
    HoldLobby(false, 2);
    Publish(app::LobbyLoadedCmd{});
    EXPECT_TRUE(Shown<IUIGameLobbyPlayersPopupMediator>());
    // The lobby's arrival replaces the list with the players page, so the two do not stay open
    // together.
    EXPECT_FALSE(Shown<IUIJoinGamesPopupMediator>());
}

TEST_F(LobbyLists, MyGamesStayInTheirRangesForEverySeed)
{
    for (std::uint32_t seed = 0; seed < 40; ++seed) {
        // The mediator is made by hand to choose its seed. It gets no scheduler, which is enough
        // here because only MakePlaceholderGames is called and no popup is shown.
        gui::UIMyGamesPopupMediator mediator(gui::MediatorContext::From(container), fakes.states,
                                             std::shared_ptr<platform::async::Scheduler>(), seed);
        const auto games = mediator.MakePlaceholderGames();
        ASSERT_GE(games.size(), 1u) << seed;
        ASSERT_LE(games.size(), 9u) << seed;
        for (std::size_t i = 0; i < games.size(); ++i) {
            const auto& game = games[i].game;
            // Maps are numbered from 1, while the players below are numbered from 0.
            EXPECT_EQ(game.MapName, "Map " + std::to_string(i + 1));
            EXPECT_EQ(game.VictoryPoints, 21);
            // Nobody has reached the 21 points yet, so no listed game is already won.
            EXPECT_LT(game.CurrentMaxVictoryPoints, 21);
            // 3660 seconds are 61 minutes, and the bound itself is excluded.
            EXPECT_LT(game.CurrentTimeInSeconds, 3660);
            ASSERT_GE(games[i].players.size(), 2u);
            ASSERT_LE(games[i].players.size(), 4u);
            for (std::size_t j = 0; j < games[i].players.size(); ++j) {
                EXPECT_EQ(games[i].players[j]->GetPlayerName(), "Player " + std::to_string(j));
                // Seated players stay below the game's stated maximum. With a maximum of 12 they
                // have at most 11, and with 0 the lower limit keeps the bound at 0 rather than -1.
                EXPECT_LE(games[i].players[j]->VictoryPoints(), std::max(0, game.CurrentMaxVictoryPoints - 1));
            }
        }
    }
}

TEST_F(LobbyLists, AnActiveMyGameStartsALocalGameBehindTheOverlay)
{
    std::vector<float> progress;
    // Notes the progress in the order it is sent. A local class cannot use the variables of the
    // function around it, so the vector is handed over through a pointer.
    struct Progress final : app::ICommandReceiver<app::ApplicationLoadingUpdatedCmd>
    {
        std::vector<float>* seen;
        void OnCommandReceived(const app::ApplicationLoadingUpdatedCmd& c) override { seen->push_back(c.Progress); }
        bool IsActiveToReceive() override { return true; }
    } receiver;
    receiver.seen = &progress;
    // Declared after the receiver and so destroyed before it. Keep this order, or the bus could
    // still know a receiver that no longer exists.
    const auto subscription = bus->AddReceiver(receiver);
    gui::UIMyGameView* active = nullptr;
    // The games are random at each showing and may include no active one. The popup is opened up
    // to 20 times until one turns up, and the checks inside run on every showing.
    for (int showing = 0; showing < 20 && active == nullptr; ++showing) {
        Show<IUIMyGamesPopupMediator>();
        const auto& view = ViewOf<IUIMyGamesPopupMediator, gui::UIMyGamesPopupView>();
        const auto title = view.Parts().Get<platform::ui::Text>(gui::MyGamesWidget::Title).GetText();
        EXPECT_EQ(title, "My games (" + std::to_string(view.Games().size()) + ")");
        for (auto* entry : view.Games()) {
            const auto* button = entry->selectGameButton.Get()->GetComponent<gui::UIButtonWithStates>();
            // The button must follow the game's state in both directions, so inactive entries are
            // checked as well.
            EXPECT_EQ(button->IsInteractable(), entry->IsActive()) << "only an active game can be played";
            for (const auto& seat : entry->players) {
                const auto& player = *seat.Get()->GetComponent<gui::UIMyGamePlayerView>();
                const auto points = player.victoryPointsText.Get()->GetComponent<platform::ui::Text>()->GetText();
                EXPECT_TRUE(player.IsEmpty() || !points.empty()) << "a seated player shows the points";
            }
            if (entry->IsActive()) {
                active = entry;
            }
        }
        // The popup is closed only when another try is needed. The found entry belongs to the open
        // view, and its button is pressed after the loop.
        if (active == nullptr) {
            Manager().Back();
            RunUntilIdle();
        }
    }
    ASSERT_NE(active, nullptr);
    active->selectGameButton.Get()->GetComponent<gui::UIButtonWithStates>()->OnClick().Raise();
    RunUntilIdle();
    // The loading runs on the scheduler's time. These four seconds are eight ticks, enough for the
    // progress to reach 1 in quarter steps.
    Pass(4);
    EXPECT_EQ(progress, (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 1}));
    ASSERT_EQ(fakes.states->entered.size(), 1u);
    // The state machine takes payloads through a base pointer, so the cast also proves that the
    // right kind of payload was passed.
    const auto* payload = dynamic_cast<const session::GameStatePayload*>(fakes.states->payloads[0].get());
    ASSERT_NE(payload, nullptr);
    EXPECT_EQ(payload->GameConnectionType, session::GameConnectionType::Local);
    EXPECT_FALSE(Shown<IUIMyGamesPopupMediator>());
}

// The lobby fixture with a text measurer set on the canvas, since the chat's lines are measured as
// they are laid out.
class ChatPopup : public LobbyLists
{
  protected:
    ChatPopup() { canvas.SetMeasurer(&measurer); }
    // The measurer is a member of this class and is gone before the base class tears down the
    // canvas, so the canvas has to let go of it first.
    ~ChatPopup() override { canvas.SetMeasurer(nullptr); }
    void Open(bool isLobby) { Show<IUIChatPopupMediator>({isLobby}); }
    static std::string TextIn(platform::ui::Node& line, const char* name)
    {
        for (std::size_t i = 0; i < line.ChildCount(); ++i) {
            platform::ui::Node* child = line.Child(i);
            if (child->Name() == name) {
                return child->GetComponent<platform::ui::Text>()->GetText();
            }
            if (child->Name() == "Bubble" && std::string(name) == "Text") {
                return child->Child(0)->GetComponent<platform::ui::Text>()->GetText();
            }
        }
        return "<none>";
    }
    platform::ui::testing::FakeMeasurer measurer;
};

TEST_F(ChatPopup, LinesShowOwnAndOthersInOrderAtLocalTimeAndResetTheCount)
{
    fakes.lobby->players = {Seat(1, 0), Seat(2, 1)};
    // Tags in a player's name must appear as typed and not change how the line looks.
    fakes.lobby->players[1].Name = "<b>Eve</b>";
    // One line of another player, one of my own as player 1, and one of player 9, who is not in
    // the lobby.
    fakes.chat->lobbyMessages = {Said(2, "hello <i>all</i>"), Said(1, "hi Eve"), Said(9, "who am I", 23, 15)};
    fakes.chat->unread = 3;
    Open(true);
    auto lines = Chat().Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(fakes.chat->unread, 0);
    EXPECT_EQ(TextIn(*lines[0], "Name"), "<b>Eve</b>") << "a name is never markup";
    EXPECT_EQ(TextIn(*lines[0], "Text"), "hello <i>all</i>");
    // My own line has no name part at all, whereas the unknown sender's line below has one with an
    // empty text.
    EXPECT_EQ(TextIn(*lines[1], "Name"), "<none>") << "the own line shows the text alone";
    EXPECT_EQ(TextIn(*lines[2], "Name"), "") << "an unknown sender shows no name";
    // The count is raised again to show that a message arriving while the popup is open is taken
    // as read at once.
    fakes.chat->unread = 1;
    Publish(app::ChatMessageReceivedCmd{Said(2, "new"), true});
    // The flag says whether the message belongs to the lobby. The popup was opened for the lobby,
    // so this one adds no line.
    Publish(app::ChatMessageReceivedCmd{Said(2, "in the game"), false});
    lines = Chat().Lines();
    ASSERT_EQ(lines.size(), 4u) << "a line of the other channel is not shown";
    EXPECT_EQ(TextIn(*lines[3], "Text"), "new");
    EXPECT_EQ(fakes.chat->unread, 0);
}

TEST_F(ChatPopup, TheTimeIsTheDevicesLocalTimeAsHoursAndMinutes)
{
    struct Case
    {
        int offsetMinutes;
        int hour, minute;
        const char* shown;
    };
    fakes.lobby->players = {Seat(2, 0)};
    // With +120 minutes 18:30 becomes 20:30. With -300 minutes 02:05 falls back to 21:05 on the
    // day before, and with +330 minutes 23:45 moves on to 05:15 on the day after.
    for (const auto& c : {Case{120, 18, 30, "20:30"}, Case{-300, 2, 5, "21:05"}, Case{330, 23, 45, "05:15"}}) {
        auto& mediator =
            dynamic_cast<gui::UIChatPopupMediator&>(Manager().GetMediatorByKey(typeid(IUIChatPopupMediator)));
        // The zone is set before the popup opens, because the lines are built with their times on
        // showing. The offset is captured by value, since the function is kept by the mediator
        // beyond this turn of the loop.
        mediator.SetZone([m = c.offsetMinutes](app::DateTime) { return std::chrono::minutes(m); });
        fakes.chat->lobbyMessages = {Said(2, "x", c.hour, c.minute)};
        Open(true);
        EXPECT_EQ(TextIn(*Chat().Lines().at(0), "Time"), std::string(c.shown)) << c.offsetMinutes;
        Manager().Back();
        RunUntilIdle();
    }
    // A stamp from outside at the ends of the calendar still shows a time.
    for (const std::int64_t ticks : {std::int64_t{0}, contract::DateTime::kMaxTicks}) {
        auto message = Said(2, "x");
        message.Timestamp.ClockTime.Ticks = ticks;
        fakes.chat->lobbyMessages = {message};
        Open(true);
        // Which time appears is left open. Five characters are the length of a time such as
        // "05:15".
        EXPECT_EQ(TextIn(*Chat().Lines().at(0), "Time").size(), 5u);
        Manager().Back();
        RunUntilIdle();
    }
}

TEST_F(ChatPopup, SendsWhatIsNotBlankInItsModeAndFiltersWhatTheFontCannotShow)
{
    for (const bool isLobby : {true, false}) {
        Open(isLobby);
        auto& field = Chat().Parts().Get<platform::ui::InputField>(gui::ChatPopupWidget::Input);
        // The literal is split because b is also a hexadecimal digit: written in one piece, the
        // last escape would take it in and the string would no longer hold the three bytes of one
        // character followed by a b.
        field.SetText("a\xee\x80\x80"
                      "b");
        EXPECT_EQ(field.GetText(), "ab") << "the private use character has no glyph";
        Press(Chat(), gui::ChatPopupWidget::Send);
        // Three spaces are sent nowhere, as the two-element lists at the end show.
        field.SetText("   ");
        Press(Chat(), gui::ChatPopupWidget::Send);
        field.SetText("by enter");
        // The field gets the focus first, as it would before a player can press a key in it.
        field.OnFocus();
        field.OnKey(platform::ui::IFocusHandler::Key::Enter);
        // Enter sends the text and also empties the field, ready for the next message.
        EXPECT_EQ(field.GetText(), "");
        Manager().Back();
        RunUntilIdle();
    }
    // Each mode sent its two texts to its own channel. A mix-up would give one list four entries
    // and leave the other empty.
    EXPECT_EQ(fakes.sender->lobby, (std::vector<std::string>{"ab", "by enter"}));
    EXPECT_EQ(fakes.sender->game, (std::vector<std::string>{"ab", "by enter"}));
    EXPECT_TRUE(Chat().Lines().empty()) << "a sent line comes back from the repository, not from the popup";
}

TEST_F(ChatPopup, APauseClosesThePopup)
{
    Open(true);
    // The popup closes by itself when the application is paused. The true in the message marks the
    // start of a pause.
    Publish(app::ApplicationPauseOccurredMsg{true});
    EXPECT_FALSE(Shown<IUIChatPopupMediator>());
}

// The order must match the names in CaseName, which uses the value as an index.
enum class Screen { MapPage, JoinList, MyGames, Chat };

class ListScreenshot : public ::testing::TestWithParam<std::tuple<platform::ui::Vec2, Screen>>
{
};

TEST_P(ListScreenshot, IsLaidOutForAPlayer)
{
    const auto [size, screen] = GetParam();
    // Draws through the screenshot harness at the given size, so it is a world of its own and not
    // the headless fixture used above.
    LobbyWorld<ScreenshotHarness> world(size);
    platform::ui::Node* root = nullptr;
    switch (screen) {
    case Screen::MapPage:
        world.Show<IUIGameLobbySelectMapPopupMediator>();
        world.Publish(app::OnGetPresetMapsSuccessCmd{
            {ListedMap(7, "Classic", 3, 1), ListedMap(8, "Grand", 9, 2), ListedMap(9, "Twin islands", 0, 3)}});
        // The details are those of map 8, which has the most games and is therefore the one the
        // page previews first.
        world.Publish(
            app::OnGetGameMapDetailsSuccessCmd{Details(8, "Grand", 11, 9), contract::MapGettingType::Preview});
        root = world.template ViewObject<IUIGameLobbySelectMapPopupMediator>();
        break;
    case Screen::JoinList:
        world.Show<IUIJoinGamesPopupMediator>({contract::GameType::Live});
        {
            // Players with avatars of their own, one without, and a computer player.
            std::vector<contract::LobbyDto> lobbies{OpenLobby(1, contract::GameMode::Ranked, 2, ClassicMap),
                                                    OpenLobby(2, contract::GameMode::Normal, 4, GrandMap),
                                                    OpenLobby(3, contract::GameMode::Normal, 1)};
            const auto avatars = BundledAvatars().Avatars;
            for (std::size_t l = 0; l < lobbies.size(); ++l) {
                for (std::size_t i = 0; i < lobbies[l].Players.size(); ++i) {
                    // Steps through the configured avatars four at a time: the first lobby uses 0
                    // and 1, the second 4 to 7 and the third 8. The remainder keeps the index
                    // valid when fewer avatars are configured.
                    lobbies[l].Players[i].AvatarConfigId = avatars.at((l * 4 + i) % avatars.size()).Id;
                }
            }
            // Done after the loop, which would otherwise give these two seats an avatar again.
            // Seat 1 then shows the default picture and seat 3 the computer's.
            lobbies[1].Players[1].AvatarConfigId = {};
            lobbies[1].Players[3].AvatarConfigId = {};
            lobbies[1].Players[3].IsBot = true;
            lobbies[1].Players[3].Name = "Computer 1";
            world.Publish(app::LobbyListUpdatedCmd{lobbies});
        }
        root = world.template ViewObject<IUIJoinGamesPopupMediator>();
        break;
    case Screen::MyGames:
        world.Show<IUIMyGamesPopupMediator>();
        root = world.template ViewObject<IUIMyGamesPopupMediator>();
        break;
    case Screen::Chat:
        // The fakes are filled before the popup is shown, because it reads the players and
        // messages when it opens.
        world.fakes.lobby->players = {Seat(1, 0), Seat(2, 1)};
        world.fakes.lobby->players[1].Name = "Eve";
        world.fakes.lobby->players[1].AvatarConfigId = BundledAvatars().Avatars.at(4).Id;
        // The third message is long on purpose: it has to wrap inside its bubble at each of the
        // screen sizes, which the short lines would not show.
        world.fakes.chat->lobbyMessages = {
            Said(2, "Hello! Ready for a game on Grand?"), Said(1, "Yes, let's play to 25 points."),
            Said(2,
                 "Great. I will take the long road along the coast this time, and you had better keep an eye on "
                 "the barbarians, they have been landing early in every game we played last week.",
                 18, 32),
            Said(1, "Deal.", 18, 33)};
        world.Show<IUIChatPopupMediator>({true});
        root = world.template ViewObject<IUIChatPopupMediator>();
        break;
    }
    ASSERT_NE(root, nullptr);
    // A few frames pass before drawing, so the layout can settle after the last change.
    for (int i = 0; i < 4; ++i) {
        world.Frame();
    }
    world.Draw();
    // The picture has to exist as a file as well, since it is meant to be looked at.
    EXPECT_TRUE(std::filesystem::exists(world.Save()));
    // Looks for problems only below the popup's root, and the failure message lists what was
    // found.
    const auto problems = LayoutProblems(world.canvas, *root);
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    ExpectReadableTexts(world.Camera(), world.canvas, *root);
}

// Builds a test name such as the size followed by "_JoinList", so that a failure tells the screen
// and the size at once.
std::string CaseName(const ::testing::TestParamInfo<std::tuple<platform::ui::Vec2, Screen>>& param)
{
    static const char* const screens[] = {"MapPage", "JoinList", "MyGames", "Chat"};
    return SizeName(std::get<0>(param.param)) + "_" + screens[static_cast<int>(std::get<1>(param.param))];
}

// Every screen size is combined with each of the four screens. A new screen must be added here, in
// the enum, in the names and in the switch, or root stays null and the test stops.
INSTANTIATE_TEST_SUITE_P(AllSizes, ListScreenshot,
                         ::testing::Combine(::testing::ValuesIn(ScreenSizes()),
                                            ::testing::Values(Screen::MapPage, Screen::JoinList, Screen::MyGames,
                                                              Screen::Chat)),
                         CaseName);

} // namespace
} // namespace bh_test
