// A map drawn in the editor by taps, saved, played online against the computer player and again as a local game;
// maps for nine players saved under a blank name and under a name that looks like markup, listed and started.
#include <gtest/gtest.h>

#include <iostream>
#include <regex>
#include <set>

#include "app/bus/commands_provider.hpp"
#include "app/commands/ui_commands.hpp"
#include "app/logging/log_utility.hpp"
#include "app/repositories/user_repository_interface.hpp"
#include "app/states/app_state_machine_interface.hpp"
#include "app/states/state_keys.hpp"
#include "backend/backend.hpp"
#include "backend/hub/hub_service.hpp"
#include "domain/game/game_tasks_provider_interface.hpp"
#include "engine/core/host/brimholt_config_service_interface.hpp"
#include "engine/core/mapping/brimholt_mapping_profile.hpp"
#include "gui/board/game_screen/ui_game_screen_view.hpp"
#include "gui/meta/map_editor/ui_map_editor_view.hpp"
#include "gui/meta/player_profile_history_popup/ui_player_profile_history_player_view.hpp"
#include "gui/meta/player_profile_history_popup/ui_player_profile_history_popup_view.hpp"
#include "gui/meta/player_profile_history_popup/ui_player_profile_history_view.hpp"
#include "gui/meta/player_profile_maps_popup/ui_player_profile_map_view.hpp"
#include "gui/meta/player_profile_maps_popup/ui_player_profile_maps_popup_view.hpp"
#include "platform/ui/input_field.hpp"
#include "platform/ui/text.hpp"
#include "session/client/client_game_service.hpp"
#include "session/game/game_controller.hpp"
#include "session/game/game_state_payload.hpp"
#include "session/local/scripted_local_player.hpp"
#include "tests/app/config/bundled_data.hpp"
#include "tests/main/flow_backend.hpp"
#include "tests/main/ui_driver.hpp"

namespace client::testing {
namespace {

namespace C = contract;
using BrimholtGameplay::Models::Map::HexModel;

// The details the back end answers for a map, as the client's bus carries them.
class DetailsCatcher final : public app::ICommandReceiver<app::OnGetGameMapDetailsSuccessCmd>
{
  public:
    // The registration is kept in receiving_, which is declared after details, so details is
    // constructed before it and destroyed after it.
    explicit DetailsCatcher(app::ICommandsProvider& commands) : receiving_(commands.AddReceiver(*this)) {}
    void OnCommandReceived(const app::OnGetGameMapDetailsSuccessCmd& command) override
    {
        // A later answer overwrites an earlier one, and the map's id is not checked, so one
        // catcher serves one request at a time.
        details = command.GameMapDetails;
    }
    bool IsActiveToReceive() override { return true; }
    // Empty until an answer arrives; FetchDetails polls this to know when to stop waiting.
    std::optional<C::GameMapDetailsDto> details;

  private:
    platform::events::Subscription receiving_;
};

// The order matters: DrawAndSaveIsland finds the tiles without a number by index 6, which is
// Swamp. Moving an entry means changing that check too.
const char* const Terrains[] = {"Forest", "Field", "Hills", "Mountain", "Sheep", "Gold", "Swamp"};
// Handed out in this order and started again after the tenth. There is no 7 among them.
constexpr std::int32_t Numbers[] = {6, 8, 5, 9, 4, 10, 3, 11, 2, 12};
const std::string Email = "painter@example.org";
const std::string MapName = "Brimholt Bay";

// Fixture that runs a real back end and one signed-in client, both driven through the interface.
// Helpers that return void stop with ASSERT, which leaves the helper alone, so tests wrap them in
// ASSERT_NO_FATAL_FAILURE. Helpers that return a value record the failure and hand back an empty
// or zero result for the test to check.
class MapEditorFlowTest : public ::testing::Test
{
  protected:
    MapEditorFlowTest()
    {
        // The members are already constructed when this body runs, so lines logged while the back
        // end and the client were being built do not reach log_.
        app::LogUtility::SetConsoleSink([this](app::LogLevel, const std::string& line) { log_.push_back(line); });
    }
    ~MapEditorFlowTest() override
    {
        // The collected log is printed for a failed test and dropped for a passing one.
        if (HasFailure()) {
            for (const auto& line : log_) {
                std::cout << line << '\n';
            }
        }
        // The sink captures this and writes to log_, so it has to go before the members do. The
        // client and the back end are destroyed after this body and may still log.
        app::LogUtility::Reset();
    }

    // Only an account may open the editor: the player signs in with the code the back end mails.
    void SignIn() { ASSERT_TRUE(SignInByEmail(client_, flow_, mail_, Email)); }

    gui::UIMapEditorView* Editor()
    {
        // Looked up afresh on each call, since the view exists just while the editor is on screen.
        // FindNode gives a const node, hence the cast for callers that need the map itself.
        const auto* node = client_.FindNode("UIMapEditorView");
        return node ? const_cast<gui::UIMapEditorView*>(node->GetComponent<gui::UIMapEditorView>()) : nullptr;
    }
    HexModel& Hex(const C::Guid& id)
    {
        // Returns a reference into the editor's own map, so a check made through it sees the
        // result of the latest tap. The editor must be open with its map loaded.
        for (auto& hex : Editor()->Map()->Hexes) {
            if (hex.Id == id) {
                return hex;
            }
        }
        throw std::out_of_range("no such hex");
    }
    ::testing::AssertionResult TapHex(const C::Guid& id, int taps = 1)
    {
        // Earlier input gets two frames to take effect before the hex views are read and the next
        // tap is made.
        flow_.Frames(2);
        for (const auto* view : Editor()->Board().HexViews()) {
            if (view->Id() == id) {
                return client_.TapNode(view->Owner(), taps) ? ::testing::AssertionSuccess()
                                                            : ::testing::AssertionFailure() << client_.LastFailure();
            }
        }
        return ::testing::AssertionFailure() << "no hex view for " << id.ToString();
    }
    // The centre hex of the board and the two rings round it.
    std::vector<C::Guid> Island()
    {
        const auto& hexes = Editor()->Map()->Hexes;
        // An empty list comes back when no hex has this position; the caller's check for 19 tiles
        // then stops the test.
        const auto centre = std::find_if(
            hexes.begin(), hexes.end(), [](const HexModel& hex) { return hex.Position.x == 5 && hex.Position.y == 4; });
        if (centre == hexes.end()) {
            return {};
        }
        std::vector<C::Guid> island{centre->Id};
        std::set<C::Guid> seen{centre->Id};
        // A breadth-first walk. from is not reset between rings: the first pass expands entry 0
        // and adds 6 tiles, the second expands entries 1 to 6 and adds 12, giving 1 + 6 + 12 = 19.
        for (std::size_t ring = 0, from = 0; ring < 2; ++ring) {
            // Taken before the ring is expanded, because island grows inside the loop and the
            // tiles added now belong to the next ring.
            const auto to = island.size();
            for (; from < to; ++from) {
                // The loop walks the neighbour list in the editor's map, not island, so push_back
                // may reallocate island without disturbing it.
                for (const auto& neighbour : Hex(island[from]).Neighbors) {
                    // An empty id stands for no neighbour on that side. insert reports false for a
                    // tile already seen, which keeps each tile in the list once.
                    if (neighbour != C::Guid{} && seen.insert(neighbour).second) {
                        island.push_back(neighbour);
                    }
                }
            }
        }
        return island;
    }

    // From the main menu: the Maps button, a 19-tile island with every terrain, palette numbers, fog, a random
    // tile, a tile kept free of first buildings and two ports, named and saved; the saved popup is up.
    void DrawAndSaveIsland(std::vector<HexModel>& drawn)
    {
        ASSERT_TRUE(flow_.Tap(client_, "Menu/Maps"));
        // The view can be there before its map is, and Island reads the map straight away, so both
        // are awaited.
        ASSERT_TRUE(flow_.Await("the editor", [&] { return Editor() != nullptr && Editor()->Map() != nullptr; }));
        const auto island = Island();
        ASSERT_EQ(island.size(), 19u);

        // Every terrain from the palette; a second quick tap keeps first buildings off a tile.
        ASSERT_TRUE(flow_.Tap(client_, "TilesTab"));
        // The last tile is left out, as the random tool takes it below. The other 18 run through
        // the seven terrains, so each terrain is used at least twice.
        for (std::size_t i = 0; i + 1 < island.size(); ++i) {
            ASSERT_TRUE(flow_.Tap(client_, "TilesContent/TileItem*", Terrains[i % std::size(Terrains)]));
            ASSERT_TRUE(TapHex(island[i]));
        }
        // The palette still holds the terrain of the last painted tile, index 17, and 17 % 7 = 3
        // is Mountain. The terrain this tile ends up with is not asserted; the later comparison
        // uses whatever the editor holds.
        ASSERT_TRUE(TapHex(island[2], 2));
        EXPECT_TRUE(Hex(island[2]).IsDisabledOnInitial);
        ASSERT_TRUE(flow_.Tap(client_, "TilesContent/FogOfWar"));
        // Index 9 lies in the outer ring, which covers 7 to 18, and apart from the tile marked
        // above, so the fog and the first-building mark can be counted separately.
        ASSERT_TRUE(TapHex(island[9]));
        ASSERT_TRUE(flow_.Tap(client_, "ToolsTab"));
        ASSERT_TRUE(flow_.Tap(client_, "RandomTool"));
        ASSERT_TRUE(TapHex(island.back()));

        // Numbers from the palette on every tile that takes one.
        ASSERT_TRUE(flow_.Tap(client_, "NumbersTab"));
        std::size_t numbered = 0;
        for (std::size_t i = 0; i < island.size(); ++i) {
            // Indices 6 and 13 are skipped. The second condition exempts the last tile, which was
            // not painted from Terrains and so cannot be a swamp by its index; with 19 tiles 18 %
            // 7 is 4, so it would matter for other sizes.
            if (i % std::size(Terrains) == 6 && i + 1 < island.size()) {
                continue; // the swamp takes no number
            }
            // numbered moves on just for tiles that get a number, so skipped tiles leave no gap in
            // the sequence. The 17 numbered tiles use all ten values and then the first seven
            // again.
            const auto number = std::to_string(Numbers[numbered++ % std::size(Numbers)]);
            ASSERT_TRUE(flow_.Tap(client_, "NumbersContent/NumberItem*", number));
            ASSERT_TRUE(TapHex(island[i]));
        }

        // Two ports on the sea the island's coast offers.
        ASSERT_TRUE(flow_.Tap(client_, "PortsTab"));
        ASSERT_TRUE(flow_.Tap(client_, "PortsContent/PortItem*", "Wood"));
        std::vector<C::Guid> coast;
        // Read after a port has been picked from the palette, since the previews are what show
        // where it may go. Ids are kept rather than references, as the taps below change the map.
        for (const auto& hex : Editor()->Map()->Hexes) {
            if (hex.ShowPortPreview) {
                coast.push_back(hex.Id);
            }
        }
        // With two or more places, front() and the middle entry are different hexes: for two the
        // index is 2 / 2 = 1. With one, both ports would land on the same hex.
        ASSERT_GE(coast.size(), 2u);
        ASSERT_TRUE(TapHex(coast.front()));
        ASSERT_TRUE(flow_.Tap(client_, "PortsContent/PortItem*", "Generic"));
        ASSERT_TRUE(TapHex(coast[coast.size() / 2]));

        ASSERT_TRUE(flow_.Type(client_, "NameField", MapName));
        ASSERT_TRUE(flow_.Choose(client_, "TopBar/Points", "13"));
        // A copy taken after the last edit and before saving, so that a test can compare it with
        // the stored map once the editor is gone.
        drawn = Editor()->Map()->Hexes;
        const auto count = [&](auto pick) { return std::count_if(drawn.begin(), drawn.end(), pick); };
        // Port hexes are left out of the land count whatever their water flag says, so the
        // island's 19 tiles are counted alone.
        EXPECT_EQ(count([](const HexModel& h) { return !h.IsWater && !h.HasPort(); }), 19);
        EXPECT_EQ(count([](const HexModel& h) { return h.HasPort(); }), 2);
        EXPECT_EQ(count([](const HexModel& h) { return h.FogOfWar; }), 1);
        EXPECT_EQ(count([](const HexModel& h) { return h.RandomTile; }), 1);
        EXPECT_EQ(count([](const HexModel& h) { return h.IsDisabledOnInitial; }), 1);
        ASSERT_TRUE(flow_.Tap(client_, "TopBar/Save"));
        ASSERT_TRUE(flow_.Await("the saved popup with the name", [&] {
            return client_.TextsUnder("UIMapSavedPopupView").find(MapName) != std::string::npos;
        }));
    }

    template <class T> const T* Component(std::string_view node)
    {
        const auto* found = client_.FindNode(node);
        // Null both when the node is missing and when it lacks the component, so callers can poll
        // this while a popup is opening.
        return found ? found->GetComponent<T>() : nullptr;
    }
    static std::string TextOf(const platform::ui::NodeRef& node)
    {
        // A missing node and a node without text both read as an empty string, so a comparison
        // fails cleanly instead of following a null pointer.
        const auto* text = node.Get() ? node.Get()->GetComponent<platform::ui::Text>() : nullptr;
        return text ? text->GetText() : std::string();
    }
    // The own profile, from the main menu's avatar.
    void OpenProfile()
    {
        ASSERT_TRUE(flow_.Tap(client_, "UIMainMenuView/Avatar"));
        ASSERT_TRUE(flow_.Await("the profile", [&] { return client_.Shows("Tabs/Maps"); }));
    }
    // The Maps tab's one row, the drawn map, and its id; the profile is closed again, as the tab would make a
    // lobby of any details that arrive while it is up.
    std::int64_t ListedMapId()
    {
        // ASSERT macros need a function returning void, so failures are recorded by hand here and
        // 0 tells the caller that there is no id.
        if (!flow_.Tap(client_, "Tabs/Maps")) {
            ADD_FAILURE() << client_.LastFailure();
            return 0;
        }
        const gui::UIPlayerProfileMapsPopupView* maps = nullptr;
        const auto listed = flow_.Await("the map in the Maps tab", [&] {
            // Fetched again on each poll, as the popup may not exist yet or may still be filling
            // its rows.
            maps = Component<gui::UIPlayerProfileMapsPopupView>("UIPlayerProfileMapsPopupView");
            return maps != nullptr && maps->Rows().size() == 1;
        });
        if (!listed) {
            ADD_FAILURE() << listed.message();
            return 0;
        }
        EXPECT_EQ(TextOf(maps->Rows().front()->nameText), MapName);
        // Read before the popup is closed, because maps and its rows belong to the popup and must
        // not be used afterwards.
        const auto id = maps->Rows().front()->MapLongId;
        const auto closed = flow_.Tap(client_, "UIPlayerProfileMapsPopupView/Panel/Close");
        EXPECT_TRUE(closed);
        EXPECT_TRUE(flow_.Await("the profile closed",
                                [&] { return client_.FindNode("UIPlayerProfileMapsPopupView") == nullptr; }));
        return id;
    }
    std::optional<C::GameMapDetailsDto> FetchDetails(std::int64_t mapId)
    {
        // Registered before the request goes out, so the answer cannot arrive while nobody is
        // listening.
        DetailsCatcher catcher(*client_.Get<app::ICommandsProvider>());
        client_.Get<domain::IGameMapTasks>()->GetGameMapDetails(mapId, C::MapGettingType::Preview);
        // If the wait fails, the failure is recorded and the empty optional is returned; callers
        // assert on has_value.
        EXPECT_TRUE(flow_.Await("the map's details", [&] { return catcher.details.has_value(); }));
        return catcher.details;
    }

    // A tile as a map carries it, for comparing the drawing with what the back end keeps.
    static std::string Describe(const HexModel& hex)
    {
        // The centre tile, with the first number, reads like "<id> at 5,4 land tile <id> number
        // 6". Flags and port data are appended when set, so a field not written here is not
        // compared.
        return hex.Id.ToString() + " at " + std::to_string(hex.Position.x) + "," + std::to_string(hex.Position.y) +
               (hex.IsWater ? " water" : " land") + " tile " + hex.TileConfigId.ToString() + " number " +
               std::to_string(hex.AssignedDiceNumber) + (hex.RandomTile ? " random" : "") +
               (hex.FogOfWar ? " fog" : "") + (hex.IsDisabledOnInitial ? " disabled" : "") +
               (hex.HasPort() ? " port " + hex.PortConfigId.ToString() + " toward " + hex.AssignedNeighbor.ToString()
                              : std::string());
    }
    static std::vector<std::string> Tiles(const std::vector<HexModel>& hexes)
    {
        std::vector<std::string> tiles;
        for (const auto& hex : hexes) {
            tiles.push_back(Describe(hex));
        }
        // Sorted so that two maps match whatever order their hexes come in. A vector keeps
        // duplicates, so a tile stored twice would still show up as a difference.
        std::sort(tiles.begin(), tiles.end());
        return tiles;
    }

    const gui::board::UIMapDisplayGame* Board()
    {
        // Null while the game screen is absent. The pointer leads into the view, so tests call
        // this again instead of keeping it.
        const auto* screen = client_.FindNode("UIGameScreenView");
        const auto* view = screen ? screen->GetComponent<gui::board::UIGameScreenView>() : nullptr;
        return view ? &view->Board() : nullptr;
    }

    // The scripted player takes the signed-in player's seat from the game's first command on.
    std::unique_ptr<session::ScriptedLocalPlayer> ScriptedPlayer(std::uint32_t seed)
    {
        const auto user = client_.Get<app::repositories::IUserRepository>()->GetUser();
        const auto& rules = client_.Get<BrimholtGameplay::Core::IBrimholtConfigService>()->BuildingPlacingConfig();
        // The player is given the client's command bus and game controller, so it has to be
        // destroyed before client_. Without a known user id it gets an empty one.
        return std::make_unique<session::ScriptedLocalPlayer>(
            *client_.Get<app::ICommandsProvider>(), *client_.Get<session::IGameController>(),
            user && user->GlobalUserId ? *user->GlobalUserId : C::Guid{},
            session::ScriptedPlayerConfig::FromRules(rules), seed);
    }
    ::testing::AssertionResult PlayToTheEnd(session::ScriptedLocalPlayer& player, const char* what)
    {
        // The player acts once per frame through this hook, while Await below keeps the frames
        // running.
        flow_.EachFrame = [&player] { player.Act(); };
        // The game counts as over once the player no longer wants commands. The limit is given
        // explicitly because a whole game takes far longer than a popup.
        auto ended = flow_.Await(
            what, [&] { return !player.IsActiveToReceive(); }, 60000);
        // Cleared on success and failure alike: the hook holds a reference to a player that the
        // caller may destroy next.
        flow_.EachFrame = nullptr;
        return ended;
    }

    // The order of these members is needed: the back end is built with the mail box, the client
    // with the back end's address, and the flow with the client. Destruction runs the other way,
    // so the client goes before the back end it talks to.
    MailBox mail_;
    std::unique_ptr<backend::Backend> backend_ = FlowBackend(mail_);
    std::vector<std::string> log_;
    UiClient client_{backend_->Url(), "painter"};
    UiFlow flow_{{&client_}};
};

// Whether the main menu's Maps button takes the player to the editor: an account's does, a guest's is locked.
TEST_F(MapEditorFlowTest, TheMapsButtonOpensTheEditorForAnAccountOnly)
{
    for (const bool guest : {true, false}) {
        // Each round has a client of its own on the shared back end, so the guest's session cannot
        // carry over into the account's.
        UiClient client{backend_->Url(), guest ? "guest" : "account"};
        UiFlow flow{{&client}};
        if (guest) {
            client.Start();
            ASSERT_TRUE(flow.Tap(client, "Guest"));
            ASSERT_TRUE(flow.Await("the main menu", [&] { return client.Root().ReachedMainMenu(); }));
        } else {
            ASSERT_TRUE(SignInByEmail(client, flow, mail_, "account@example.org"));
        }
        const auto editorShown = [&] { return client.FindNode("UIMapEditorView") != nullptr; };
        if (guest) {
            // The locked button takes no tap.
            ASSERT_TRUE(flow.Await("the menu at rest", [&] { return client.Shows("Menu/NewGame"); }));
            // Extra frames after the menu appears, so that the checks for something absent are not
            // passed merely by looking too early.
            flow.Frames(30);
            EXPECT_FALSE(client.Shows("Menu/Maps"));
            const auto* lock = client.FindNode("Lock");
            EXPECT_TRUE(lock != nullptr && lock->ActiveSelf());
            EXPECT_FALSE(editorShown());
        } else {
            ASSERT_TRUE(flow.Tap(client, "Menu/Maps"));
            EXPECT_TRUE(flow.Await("the editor", editorShown));
            // The editor replaces the menu rather than opening over it.
            EXPECT_EQ(client.FindNode("UIMainMenuView"), nullptr);
        }
    }
}

TEST_F(MapEditorFlowTest, AnIslandDrawnByTapsIsPlayedOnlineAndKeptInTheProfileLong)
{
    ASSERT_NO_FATAL_FAILURE(SignIn());
    std::vector<HexModel> drawn;
    ASSERT_NO_FATAL_FAILURE(DrawAndSaveIsland(drawn));

    // Play: a lobby on the map, a computer player, 13 points, and the game to its end.
    ASSERT_TRUE(flow_.Tap(client_, "PlayMap"));
    ASSERT_TRUE(flow_.Tap(client_, "UIGameLobbyPlayersPopupView/Panel/Slots/Slot1/Add"));
    ASSERT_TRUE(flow_.Tap(client_, "AddTooltip/AddBot"));
    ASSERT_TRUE(flow_.Await("the computer player", [&] {
        return client_.TextsUnder("UIGameLobbyPlayersPopupView").find("Computer") != std::string::npos;
    }));
    ASSERT_TRUE(flow_.Tap(client_, "UIGameLobbyPlayersPopupView/Panel/TabSettings"));
    ASSERT_TRUE(flow_.Choose(client_, "VictoryPointsChoice", "13"));
    ASSERT_TRUE(flow_.Tap(client_, "UIGameLobbySettingsPopupView/Panel/TabPlayers"));
    // Created before Start is tapped, so that it is listening when the game's first command comes.
    auto online = ScriptedPlayer(7);
    ASSERT_TRUE(flow_.Tap(client_, "UIGameLobbyPlayersPopupView/Panel/Start"))
        << client_.TextsUnder("UIGameLobbyPlayersPopupView");
    ASSERT_TRUE(flow_.Await(
        "the board", [&] { return Board() != nullptr && Board()->MapModel() != nullptr; }, 2400));
    EXPECT_EQ(Board()->MapModel()->Name, MapName);
    ASSERT_TRUE(PlayToTheEnd(*online, "the end of the online game"));
    // The player is done, so it is destroyed before the client leaves the game.
    online.reset();
    ASSERT_TRUE(flow_.Tap(client_, "UIGameCompletedPopupView/Panel/Home"));

    // The History tab: the game, its turns, a crown for the winner and one for the runner-up.
    ASSERT_NO_FATAL_FAILURE(OpenProfile());
    ASSERT_TRUE(flow_.Tap(client_, "Tabs/History"));
    const gui::UIPlayerProfileHistoryPopupView* history = nullptr;
    ASSERT_TRUE(flow_.Await("the game in the history", [&] {
        history = Component<gui::UIPlayerProfileHistoryPopupView>("UIPlayerProfileHistoryPopupView");
        return history != nullptr && history->Rows().size() == 1;
    }));
    const auto& row = *history->Rows().front();
    // stoi throws on an empty text, so a row without its turns fails the test here too.
    EXPECT_GT(std::stoi(TextOf(row.turns)), 0);
    ASSERT_EQ(row.PlayersCount(), 2);
    // Collects the index of each lit crown over both players. Being a multiset, it tells {1, 2}
    // from two players lit with the same placement, and a lit crown at index 0 would fail as well.
    std::multiset<std::size_t> lit;
    for (std::size_t chip = 0; chip < 2; ++chip) {
        const auto& crowns = row.Player(chip).crowns;
        for (std::size_t placement = 0; placement < crowns.size(); ++placement) {
            if (crowns[placement].Get() != nullptr && crowns[placement].Get()->ActiveSelf()) {
                lit.insert(placement);
            }
        }
    }
    EXPECT_EQ(lit, (std::multiset<std::size_t>{1, 2}));

    // The Maps tab lists the map; its details, fetched back, are the drawing tile by tile.
    const auto mapId = ListedMapId();
    ASSERT_NE(mapId, 0);
    const auto details = FetchDetails(mapId);
    ASSERT_TRUE(details.has_value());
    EXPECT_EQ(details->Name, MapName);
    // The answer is turned into the same model type the editor uses, so both sides go through
    // Describe and can be compared as sorted text.
    EXPECT_EQ(Tiles(BrimholtGameplay::Mapping::Map<BrimholtGameplay::Models::Map::MapModel>(*details).Hexes),
              Tiles(drawn));
}

TEST_F(MapEditorFlowTest, AnIslandDrawnByTapsIsPlayedAsALocalGameLong)
{
    ASSERT_NO_FATAL_FAILURE(SignIn());
    std::vector<HexModel> drawn;
    ASSERT_NO_FATAL_FAILURE(DrawAndSaveIsland(drawn));
    // The profile is opened from the main menu's avatar, so the saved popup has to be left first.
    ASSERT_TRUE(flow_.Tap(client_, "UIMapSavedPopupView/Panel/Buttons/GoHome"));
    ASSERT_NO_FATAL_FAILURE(OpenProfile());
    const auto mapId = ListedMapId();
    ASSERT_NE(mapId, 0);
    const auto details = FetchDetails(mapId);
    ASSERT_TRUE(details.has_value());

    // The same map as a local game against the computer player, three times over.
    flow_.SetFrameSeconds(0.1);
    for (const std::uint32_t seed : {1u, 2u, 3u}) {
        // One player per round, made before the game state is entered and destroyed at the end of
        // the round, so no two of them play at once.
        auto player = ScriptedPlayer(seed);
        auto payload = std::make_shared<session::GameStatePayload>(session::GameConnectionType::Local);
        // The payload takes a copy, so each round starts from the map as it was fetched.
        payload->Map = *details;
        // Enters the game state directly with a local payload, so no lobby is involved.
        client_.Get<app::states::IAppStateMachine>()->Enter<app::states::IGameState>(payload);
        ASSERT_TRUE(flow_.Await("the local board",
                                [&] {
                                    return Board() != nullptr && Board()->MapModel() != nullptr &&
                                           Board()->MapModel()->Name == MapName;
                                }))
            << "seed " << seed;
        EXPECT_EQ(Board()->HexViews().size(), details->Hexes.size()) << "seed " << seed;
        ASSERT_TRUE(PlayToTheEnd(*player, "the end of the local game")) << "seed " << seed;
    }
}

// The bundled Grand map, given another name and nine players in the editor, saved; the saved popup is up. The name
// that shows there comes back.
std::string SaveGrandForNine(UiClient& client, UiFlow& flow, const std::string& name)
{
    // Records a failure and passes the outcome on as a bool, since a function returning a string
    // cannot use ASSERT.
    const auto step = [&](::testing::AssertionResult done) {
        EXPECT_TRUE(done);
        return static_cast<bool>(done);
    };
    // The chain stops at the first step that fails, and the function then returns an empty name.
    if (!step(flow.Tap(client, "Menu/Maps")) || !step(flow.Tap(client, "MapsTab")) ||
        !step(flow.Tap(client, "MapsContent/MapButton", "Grand")) ||
        !step(flow.Await("Grand in the editor",
                         [&] {
                             // The field showing "Grand" is the sign that the map has been loaded;
                             // a name typed earlier could be replaced by the loading.
                             const auto* field = client.FindNode("NameField");
                             const auto* input = field ? field->GetComponent<platform::ui::InputField>() : nullptr;
                             return input != nullptr && input->GetText() == "Grand";
                         })) ||
        !step(flow.Retype(client, "NameField", name)) || !step(flow.Choose(client, "TopBar/Players", "9")) ||
        !step(flow.Tap(client, "TopBar/Save")) || !step(flow.Await("the saved popup", [&] {
            return client.Shows("UIMapSavedPopupView/Panel/Buttons/GoHome");
        }))) {
        return {};
    }
    const auto shown = client.TextsUnder("UIMapSavedPopupView");
    // The title, then the name.
    const auto first = shown.find('\n');
    // For "T\nBay\nOK" first is 1 and second is 5, so substr(2, 3) gives "Bay". If there is no
    // line break, first + 1 wraps to 0, the search is still valid, and the check below returns an
    // empty string.
    const auto second = shown.find('\n', first + 1);
    return first == std::string::npos || second == std::string::npos ? std::string()
                                                                     : shown.substr(first + 1, second - first - 1);
}

TEST_F(MapEditorFlowTest, NinePlayerMapsSavedUnderABlankAndAMarkupNameAreListedAndOneIsStartedWithNineSeats)
{
    client_.EnableDrawing();
    ASSERT_NO_FATAL_FAILURE(SignIn());
    // Bold and an invisible colour, were it read as markup; the editor takes 40 characters.
    const std::string markup = "<b>Bay</b> <color=#00000000>of</color>";

    // A name of spaces counts as none: the map is saved under the default name.
    const auto defaultName = SaveGrandForNine(client_, flow_, "   ");
    // The default name holds the time of saving, so its form is checked here and the text itself
    // is kept for the comparison with the list.
    EXPECT_TRUE(std::regex_match(defaultName, std::regex(R"(Test_\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d)"))) << defaultName;
    ASSERT_TRUE(flow_.Tap(client_, "UIMapSavedPopupView/Panel/Buttons/GoHome"));
    // This name has 38 characters, so it fits the editor's limit and must come back whole, tags
    // included.
    EXPECT_EQ(SaveGrandForNine(client_, flow_, markup), markup);
    // No text containing the tag may have been drawn as markup; an empty list means the name was
    // shown literally.
    EXPECT_EQ(client_.TextsDrawnAsMarkup("<b>"), std::vector<std::string>{});
    ASSERT_TRUE(flow_.Tap(client_, "UIMapSavedPopupView/Panel/Buttons/GoHome"));

    // Both are listed for nine players, under the names they were saved with.
    ASSERT_NO_FATAL_FAILURE(OpenProfile());
    ASSERT_TRUE(flow_.Tap(client_, "Tabs/Maps"));
    const gui::UIPlayerProfileMapsPopupView* maps = nullptr;
    ASSERT_TRUE(flow_.Await("both maps in the Maps tab", [&] {
        maps = Component<gui::UIPlayerProfileMapsPopupView>("UIPlayerProfileMapsPopupView");
        return maps != nullptr && maps->Rows().size() == 2;
    }));
    std::set<std::string> names;
    // Points at a row owned by the popup, so it is good for the tap below while the popup stays
    // open.
    const gui::UIPlayerProfileMapView* bay = nullptr;
    for (const auto* row : maps->Rows()) {
        names.insert(TextOf(row->nameText));
        EXPECT_EQ(TextOf(row->playersText), "9");
        if (TextOf(row->nameText) == markup) {
            bay = row;
        }
    }
    // Comparing sets ignores the order of the rows, yet two rows with the same name would collapse
    // into one entry and fail.
    EXPECT_EQ(names, (std::set<std::string>{defaultName, markup}));
    EXPECT_EQ(client_.TextsDrawnAsMarkup("<b>"), std::vector<std::string>{});
    ASSERT_NE(bay, nullptr);

    // Played from the tab: the lobby page shows the name as typed and seats nine.
    ASSERT_TRUE(flow_.Await("the Play button at rest",
                            [&] { return client_.Shows("UIPlayerProfileMapsPopupView/Panel/Close"); }));
    flow_.Frames(30);
    // Tapped through the row's own node, because both rows have a Play button and the markup map's
    // is the one wanted.
    ASSERT_TRUE(client_.TapNode(*bay->playButton.Get())) << client_.LastFailure();
    const std::string page = "UIGameLobbyPlayersPopupView";
    ASSERT_TRUE(flow_.Await("the lobby page", [&] { return client_.Shows(page + "/Panel/Chat"); }));
    // TextsUnder puts a line break after the text, hence the one added to the expected name.
    EXPECT_TRUE(flow_.Await("the map's name as typed", [&] { return client_.TextsUnder("MapName") == markup + "\n"; }))
        << client_.TextsUnder("MapName");
    EXPECT_EQ(client_.TextsDrawnAsMarkup("<b>"), std::vector<std::string>{});
    // Eight computer players in slots 1 to 8, with the signed-in player as the ninth.
    for (int slot = 1; slot < 9; ++slot) {
        ASSERT_TRUE(flow_.Tap(client_, page + "/Panel/Slots/Slot" + std::to_string(slot) + "/Add")) << slot;
        ASSERT_TRUE(flow_.Tap(client_, "AddTooltip/AddBot")) << slot;
        // A slot counts as taken once its Add button is gone; waiting for that keeps the next tap
        // from running ahead of the lobby.
        ASSERT_TRUE(flow_.Await("the computer player in slot " + std::to_string(slot), [&] {
            return !client_.Shows(page + "/Panel/Slots/Slot" + std::to_string(slot) + "/Add");
        }));
    }
    flow_.Frames(30);
    const auto shot = client_.Shoot("lobby_with_a_markup_map_name");
    std::cout << "screenshot " << shot.string() << '\n';
    ASSERT_TRUE(flow_.Tap(client_, page + "/Panel/Start")) << client_.TextsUnder(page);
    ASSERT_TRUE(flow_.Await(
        "the board", [&] { return Board() != nullptr && Board()->MapModel() != nullptr; }, 2400));
    EXPECT_EQ(Board()->MapModel()->Name, markup);
    const auto& service = *client_.Get<session::IClientGameService>();
    // Awaited separately from the board, as the board being up does not by itself mean that all
    // the players are known to the client.
    ASSERT_TRUE(flow_.Await(
        "nine players in the game", [&] { return service.Players().size() == 9; }, 2400));
    std::set<C::Guid> colours;
    // Equal ids merge in the set, so a size of nine means that no two players share a colour.
    for (const auto& player : service.Players()) {
        colours.insert(player->ColorId);
    }
    EXPECT_EQ(colours.size(), 9u) << "each player has a colour of its own";
    flow_.Frames(60);
    std::cout << "screenshot " << client_.Shoot("board_of_nine").string() << '\n';
}

} // namespace
} // namespace client::testing
