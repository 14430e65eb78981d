// A map drawn in the editor by taps, saved, played online against the computer player and again as a local game.
#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <mutex>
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
#include "session/game/game_controller.hpp"
#include "session/game/game_state_payload.hpp"
#include "session/local/scripted_local_player.hpp"
#include "tests/app/config/bundled_data.hpp"
#include "tests/main/ui_driver.hpp"

namespace client::testing {
namespace {

namespace C = contract;
using BrimholtGameplay::Models::Map::HexModel;

// The back end's mail: the codes it sends, by address.
class MailBox final : public backend::IMailOutbox
{
  public:
    void Send(const std::string& email, const std::string& code, const std::string&) override
    {
        std::lock_guard lock(mutex_);
        codes_[email] = code;
    }
    std::string CodeFor(const std::string& email) const
    {
        std::lock_guard lock(mutex_);
        const auto found = codes_.find(email);
        return found == codes_.end() ? std::string() : found->second;
    }

  private:
    mutable std::mutex mutex_;
    std::map<std::string, std::string> codes_;
};

// The details the back end answers for a map, as the client's bus carries them.
class DetailsCatcher final : public app::ICommandReceiver<app::OnGetGameMapDetailsSuccessCmd>
{
  public:
    explicit DetailsCatcher(app::ICommandsProvider& commands) : receiving_(commands.AddReceiver(*this)) {}
    void OnCommandReceived(const app::OnGetGameMapDetailsSuccessCmd& command) override
    {
        details = command.GameMapDetails;
    }
    bool IsActiveToReceive() override { return true; }
    std::optional<C::GameMapDetailsDto> details;

  private:
    platform::events::Subscription receiving_;
};

const char* const Terrains[] = {"Forest", "Field", "Hills", "Mountain", "Sheep", "Gold", "Swamp"};
constexpr std::int32_t Numbers[] = {6, 8, 5, 9, 4, 10, 3, 11, 2, 12};
const std::string Email = "painter@example.org";
const std::string MapName = "Brimholt Bay";

class MapEditorFlowTest : public ::testing::Test
{
  protected:
    MapEditorFlowTest()
    {
        app::LogUtility::SetConsoleSink([this](app::LogLevel, const std::string& line) { log_.push_back(line); });
    }
    ~MapEditorFlowTest() override
    {
        if (HasFailure()) {
            for (const auto& line : log_) {
                std::cout << line << '\n';
            }
        }
        app::LogUtility::Reset();
    }

    // Only an account may open the editor: the player signs in with the code the back end mails.
    void SignInByEmail()
    {
        client_.Start();
        ASSERT_TRUE(flow_.Tap(client_, "Email"));
        ASSERT_TRUE(flow_.Type(client_, "EmailInput", Email));
        ASSERT_TRUE(flow_.Tap(client_, "ConfirmEmail"));
        ASSERT_TRUE(flow_.Await("the mailed code", [&] { return !mail_.CodeFor(Email).empty(); }));
        ASSERT_TRUE(flow_.Type(client_, "CodeInput", mail_.CodeFor(Email)));
        ASSERT_TRUE(flow_.Tap(client_, "ConfirmCode"));
        ASSERT_TRUE(flow_.Await("the main menu", [&] { return client_.Root().ReachedMainMenu(); }));
    }

    gui::UIMapEditorView* Editor()
    {
        const auto* node = client_.FindNode("UIMapEditorView");
        return node ? const_cast<gui::UIMapEditorView*>(node->GetComponent<gui::UIMapEditorView>()) : nullptr;
    }
    HexModel& Hex(const C::Guid& id)
    {
        for (auto& hex : Editor()->Map()->Hexes) {
            if (hex.Id == id) {
                return hex;
            }
        }
        throw std::out_of_range("no such hex");
    }
    ::testing::AssertionResult TapHex(const C::Guid& id, int taps = 1)
    {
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
        const auto centre = std::find_if(
            hexes.begin(), hexes.end(), [](const HexModel& hex) { return hex.Position.x == 5 && hex.Position.y == 4; });
        if (centre == hexes.end()) {
            return {};
        }
        std::vector<C::Guid> island{centre->Id};
        std::set<C::Guid> seen{centre->Id};
        for (std::size_t ring = 0, from = 0; ring < 2; ++ring) {
            const auto to = island.size();
            for (; from < to; ++from) {
                for (const auto& neighbour : Hex(island[from]).Neighbors) {
                    if (neighbour != C::Guid{} && seen.insert(neighbour).second) {
                        island.push_back(neighbour);
                    }
                }
            }
        }
        return island;
    }

    // A tile as a map carries it, for comparing the drawing with what the back end keeps.
    static std::string Describe(const HexModel& hex)
    {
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
        std::sort(tiles.begin(), tiles.end());
        return tiles;
    }

    const gui::board::UIMapDisplayGame* Board()
    {
        const auto* screen = client_.FindNode("UIGameScreenView");
        const auto* view = screen ? screen->GetComponent<gui::board::UIGameScreenView>() : nullptr;
        return view ? &view->Board() : nullptr;
    }

    // The scripted player takes the signed-in player's seat from the game's first command on.
    std::unique_ptr<session::ScriptedLocalPlayer> ScriptedPlayer(std::uint32_t seed)
    {
        const auto user = client_.Get<app::repositories::IUserRepository>()->GetUser();
        const auto& rules = client_.Get<BrimholtGameplay::Core::IBrimholtConfigService>()->BuildingPlacingConfig();
        return std::make_unique<session::ScriptedLocalPlayer>(
            *client_.Get<app::ICommandsProvider>(), *client_.Get<session::IGameController>(),
            user && user->GlobalUserId ? *user->GlobalUserId : C::Guid{},
            session::ScriptedPlayerConfig::FromRules(rules), seed);
    }
    ::testing::AssertionResult PlayToTheEnd(session::ScriptedLocalPlayer& player, const char* what)
    {
        flow_.EachFrame = [&player] { player.Act(); };
        auto ended = flow_.Await(
            what, [&] { return !player.IsActiveToReceive(); }, 60000);
        flow_.EachFrame = nullptr;
        return ended;
    }

    MailBox mail_;
    std::unique_ptr<backend::Backend> backend_ = [this] {
        backend::BackendSettings settings;
        settings.AssetsRoot = bh_test::AssetsDir();
        settings.Outbox = &mail_;
        settings.CodeHashIterations = 1000;
        settings.BotStepScale = 0.02;
        settings.GameStartDelay = std::chrono::milliseconds(200);
        return std::make_unique<backend::Backend>(settings);
    }();
    std::vector<std::string> log_;
    UiClient client_{backend_->Url(), "painter"};
    UiFlow flow_{{&client_}};
};

// Unfinished: the main menu's Maps tap does not open the editor yet in this flow.
TEST_F(MapEditorFlowTest, DISABLED_AnIslandDrawnByTapsIsSavedPlayedOnlineAndLocallyLong)
{
    ASSERT_NO_FATAL_FAILURE(SignInByEmail());
    ASSERT_TRUE(flow_.Tap(client_, "Menu/Maps"));
    ASSERT_TRUE(flow_.Await("the editor", [&] { return Editor() != nullptr && Editor()->Map() != nullptr; }));
    const auto island = Island();
    ASSERT_EQ(island.size(), 19u);

    // Every terrain from the palette; a second quick tap keeps first buildings off a tile.
    ASSERT_TRUE(flow_.Tap(client_, "TilesTab"));
    for (std::size_t i = 0; i + 1 < island.size(); ++i) {
        ASSERT_TRUE(flow_.Tap(client_, "TilesContent/TileItem*", Terrains[i % std::size(Terrains)]));
        ASSERT_TRUE(TapHex(island[i]));
    }
    ASSERT_TRUE(TapHex(island[2], 2));
    EXPECT_TRUE(Hex(island[2]).IsDisabledOnInitial);
    ASSERT_TRUE(flow_.Tap(client_, "TilesContent/FogOfWar"));
    ASSERT_TRUE(TapHex(island[9]));
    ASSERT_TRUE(flow_.Tap(client_, "ToolsTab"));
    ASSERT_TRUE(flow_.Tap(client_, "RandomTool"));
    ASSERT_TRUE(TapHex(island.back()));

    // Numbers from the palette on every tile that takes one.
    ASSERT_TRUE(flow_.Tap(client_, "NumbersTab"));
    std::size_t numbered = 0;
    for (std::size_t i = 0; i < island.size(); ++i) {
        if (i % std::size(Terrains) == 6 && i + 1 < island.size()) {
            continue; // the swamp takes no number
        }
        const auto number = std::to_string(Numbers[numbered++ % std::size(Numbers)]);
        ASSERT_TRUE(flow_.Tap(client_, "NumbersContent/NumberItem*", number));
        ASSERT_TRUE(TapHex(island[i]));
    }

    // Two ports on the sea the island's coast offers.
    ASSERT_TRUE(flow_.Tap(client_, "PortsTab"));
    ASSERT_TRUE(flow_.Tap(client_, "PortsContent/PortItem*", "Wood"));
    std::vector<C::Guid> coast;
    for (const auto& hex : Editor()->Map()->Hexes) {
        if (hex.ShowPortPreview) {
            coast.push_back(hex.Id);
        }
    }
    ASSERT_GE(coast.size(), 2u);
    ASSERT_TRUE(TapHex(coast.front()));
    ASSERT_TRUE(flow_.Tap(client_, "PortsContent/PortItem*", "Generic"));
    ASSERT_TRUE(TapHex(coast[coast.size() / 2]));

    ASSERT_TRUE(flow_.Type(client_, "NameField", MapName));
    ASSERT_TRUE(flow_.Choose(client_, "TopBar/Points", "13"));
    const auto drawn = Editor()->Map()->Hexes;
    const auto count = [&](auto pick) { return std::count_if(drawn.begin(), drawn.end(), pick); };
    EXPECT_EQ(count([](const HexModel& h) { return !h.IsWater; }), 19);
    EXPECT_EQ(count([](const HexModel& h) { return h.HasPort(); }), 2);
    EXPECT_EQ(count([](const HexModel& h) { return h.FogOfWar; }), 1);
    EXPECT_EQ(count([](const HexModel& h) { return h.RandomTile; }), 1);
    EXPECT_EQ(count([](const HexModel& h) { return h.IsDisabledOnInitial; }), 1);
    ASSERT_TRUE(flow_.Tap(client_, "TopBar/Save"));
    ASSERT_TRUE(flow_.Await("the saved popup with the name", [&] {
        return client_.TextsUnder("UIMapSavedPopupView").find(MapName) != std::string::npos;
    }));
    const auto mapGuid = Editor()->Map()->MapGuidId;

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
    auto online = ScriptedPlayer(7);
    ASSERT_TRUE(flow_.Tap(client_, "UIGameLobbyPlayersPopupView/Panel/Start"));
    ASSERT_TRUE(flow_.Await(
        "the board", [&] { return Board() != nullptr && Board()->MapModel() != nullptr; }, 2400));
    EXPECT_EQ(Board()->MapModel()->Name, MapName);
    ASSERT_TRUE(PlayToTheEnd(*online, "the end of the online game"));
    online.reset();

    // The back end's details of the map are the drawing, tile by tile.
    const auto stored = backend_->Hub().Store().FindMap(mapGuid);
    ASSERT_TRUE(stored);
    DetailsCatcher catcher(*client_.Get<app::ICommandsProvider>());
    client_.Get<domain::IGameMapTasks>()->GetGameMapDetails(stored->MapId, C::MapGettingType::Preview);
    ASSERT_TRUE(flow_.Await("the map's details", [&] { return catcher.details.has_value(); }));
    EXPECT_EQ(catcher.details->Name, MapName);
    EXPECT_EQ(Tiles(BrimholtGameplay::Mapping::Map<BrimholtGameplay::Models::Map::MapModel>(*catcher.details).Hexes),
              Tiles(drawn));

    // The same map as a local game against the computer player, three times over.
    flow_.SetFrameSeconds(0.1);
    for (const std::uint32_t seed : {1u, 2u, 3u}) {
        auto player = ScriptedPlayer(seed);
        auto payload = std::make_shared<session::GameStatePayload>(session::GameConnectionType::Local);
        payload->Map = *catcher.details;
        client_.Get<app::states::IAppStateMachine>()->Enter<app::states::IGameState>(payload);
        ASSERT_TRUE(flow_.Await("the local board",
                                [&] {
                                    return Board() != nullptr && Board()->MapModel() != nullptr &&
                                           Board()->MapModel()->Name == MapName;
                                }))
            << "seed " << seed;
        EXPECT_EQ(Board()->HexViews().size(), catcher.details->Hexes.size()) << "seed " << seed;
        ASSERT_TRUE(PlayToTheEnd(*player, "the end of the local game")) << "seed " << seed;
    }
}

} // namespace
} // namespace client::testing
