/*
 * Drives a local game against the computer through the application's state machine, from entering
 * the game state up to the game screen, or to a log entry, a popup and the main menu when the
 * set-up fails. LocalGameTest installs the container, stores a player and enters the state with a
 * payload; the tests then read the outcome from the current state, the views, the log and the game
 * controller. A test that replaces a service puts it into Overrides before it calls Prepare,
 * because Prepare does the installing. Screens and receivers hear of the game a few frames after
 * it is entered, so tests that look at them call HandOnEvents first.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/localization/localization_provider.hpp"
#include "app/repositories/user_repository_interface.hpp"
#include "app/states/state_keys.hpp"
#include "app/storage/local_storage_controller.hpp"
#include "app/views/ui_game_screen_mediator.hpp"
#include "domain/maps/maps_interface.hpp"
#include "engine/core/host/brimholt_config_service_interface.hpp"
#include "engine/core/mapping/brimholt_mapping_profile.hpp"
#include "main/states/game_state.hpp"
#include "main/states/main_menu_state.hpp"
#include "session/client/game_meta_data_service.hpp"
#include "session/game/engine_map_profile.hpp"
#include "session/game/game_model_commands.hpp"
#include "session/game/game_state_payload.hpp"
#include "tests/main/client_fixture.hpp"

namespace client::testing {
namespace {

using namespace app::states;

// A fixed id for the stored player. The set-up refuses a player that has none, which the table of
// failures below covers.
const contract::Guid kMe = contract::Guid::Parse("0a0a0a0a-0000-4000-8000-000000000001");

// A repository without a single map: the list is empty, a lookup by name finds nothing, and a
// saved map is dropped. A local game can then start only if its payload brings the map along.
class NoMaps final : public domain::IMapsRepository
{
  public:
    std::vector<std::string> GetMaps() override { return {}; }
    void SaveMap(const BrimholtGameplay::Models::MapModel&) override {}
    std::optional<BrimholtGameplay::Models::MapModel> GetMapByName(const std::string&) override { return std::nullopt; }
};

// A local game as the my-games list starts it: the stored player, the game data in the rules holder.
class LocalGameTest : public ClientFixture
{
  public:
    // Install comes first, as the services fetched below live in the container it fills. The user
    // is changed through the pointer that CreateDefaultUser returns. Passing false leaves
    // GlobalUserId unset, which makes the later set-up fail.
    void Prepare(bool withGlobalUserId = true)
    {
        Install();
        Machine().Initialize();
        Get<app::ILocalStorageController>()->Initialize([] {});
        Get<session::IGameMetaDataService>()->Initialize();
        auto user = Get<app::repositories::IUserRepository>()->CreateDefaultUser(clock_->Now());
        if (withGlobalUserId) {
            user->GlobalUserId = kMe;
        }
    }
    void EnterLocalGame()
    {
        // The payload carries only the connection type and no Map, so the game state has to find a
        // map through the repository.
        Machine().Enter<IGameState>(std::make_shared<session::GameStatePayload>(session::GameConnectionType::Local));
    }
    // The set-up's events reach the screens at the next fixed update.
    void HandOnEvents() { Frames(3); }
    session::GameController& Controller()
    {
        // The cast is to a reference, so a controller of another type throws std::bad_cast here
        // and does not hand the test a null pointer.
        return dynamic_cast<session::GameController&>(*Get<session::IGameController>());
    }
};

TEST_F(LocalGameTest, StartsAgainstTheComputerAndShowsTheGameScreenUntilThePlayerLeaves)
{
    Prepare();
    EnterLocalGame();
    HandOnEvents();
    ASSERT_TRUE(IsCurrent<GameState>());
    EXPECT_NE(Controller().CurrentService(), nullptr);
    EXPECT_TRUE(views_->IsViewShown<app::views::IUIGameScreenMediator>()) << "GameStartedCmd opened the game screen";
    EXPECT_TRUE(views_->Popups().empty());

    // No frame runs between this command and the checks after it, so leaving the state, hiding the
    // screen and disposing of the game must be done by the time PublishCommand returns.
    Get<app::ICommandsProvider>()->PublishCommand(app::ExitGameCmd{});
    EXPECT_TRUE(IsCurrent<MainMenuState>());
    EXPECT_FALSE(views_->IsViewShown<app::views::IUIGameScreenMediator>());
    EXPECT_EQ(Controller().CurrentService(), nullptr) << "the game was disposed of on exit";
}

TEST_F(LocalGameTest, AMapGivenWithTheGameIsPlayedThoughNoneIsListed)
{
    Overrides = [](platform::di::Container& c) { c.BindInstance<domain::IMapsRepository>(std::make_shared<NoMaps>()); };
    Prepare();
    auto payload = std::make_shared<session::GameStatePayload>(session::GameConnectionType::Local);
    // The map is read straight from the bundled assets and put into the payload, so the empty
    // repository bound above does not matter.
    payload->Map = bh_test::ReadMapDetails(platform::assets::TextAssetStore(bh_test::AssetsDir()), "Grand");
    Machine().Enter<IGameState>(payload);
    HandOnEvents();
    ASSERT_TRUE(IsCurrent<GameState>());
    EXPECT_TRUE(views_->Popups().empty()) << "no failure: the game needs no listed map";
    EXPECT_TRUE(views_->IsViewShown<app::views::IUIGameScreenMediator>());
    EXPECT_NE(Controller().CurrentService(), nullptr);
}

TEST_F(LocalGameTest, TheListedMapReachesTheGameThroughTheApplicationsMapper)
{
    int conversions = 0;
    Overrides = [&conversions](platform::di::Container& c) {
        auto mapper = session::MakeEngineMapper();
        // The mapping for this pair still does the engine's own Convert, so the game gets a
        // complete map, and it counts the call. A count of 0 would mean that the game state used
        // some other mapper, and 2 that it converted twice.
        mapper->CreateMap<BrimholtGameplay::Models::MapModel, contract::GameMapDetailsDto>(
            [&conversions](const auto& model, auto& record, const app::Mapper&) {
                BrimholtGameplay::Mapping::Convert(model, record);
                ++conversions;
            });
        c.BindInstance<app::IMapper>(mapper);
    };
    Prepare();
    EnterLocalGame();
    ASSERT_TRUE(IsCurrent<GameState>());
    EXPECT_NE(Controller().CurrentService(), nullptr);
    EXPECT_EQ(conversions, 1) << "the game state converts with the injected mapper";
}

// The names the game gives its players, as the players row and the bubbles show them.
class JoinedNames final : public app::ICommandReceiver<session::PlayerJoinGameCmd>
{
  public:
    explicit JoinedNames(app::ICommandsProvider& bus) { receiving_ = bus.AddReceiver(*this); }
    void OnCommandReceived(const session::PlayerJoinGameCmd& command) override
    {
        names.push_back(command.Player->PlayerName);
    }
    bool IsActiveToReceive() override { return true; }
    std::vector<std::string> names;

  private:
    // Keeps the subscription for as long as the object lives. It is declared after names and so is
    // destroyed before it.
    platform::events::Subscription receiving_;
};

TEST_F(LocalGameTest, ThePlayerJoinsUnderTheProfilesNameAndTheComputerUnderItsOwn)
{
    Prepare();
    Get<app::repositories::IUserRepository>()->GetUser()->Name = "Ada Lovelace";
    // The receiver has to be listening before the game is entered, or it would miss the joins. The
    // name is changed earlier still, after Prepare has created the user.
    JoinedNames joined(*Get<app::ICommandsProvider>());
    EnterLocalGame();
    HandOnEvents();
    ASSERT_TRUE(IsCurrent<GameState>());
    // The vectors are compared in order: the player has to join first and the computer second,
    // once each.
    const std::vector<std::string> expected{"Ada Lovelace",
                                            app::LocalizationProvider::GetGameString("computer_player_name")};
    EXPECT_EQ(joined.names, expected);
}

struct FailingSetUp
{
    // GoogleTest finds this friend by argument lookup and prints the case's name; without it the
    // struct would be shown as raw bytes.
    friend void PrintTo(const FailingSetUp& c, std::ostream* os) { *os << c.name; }
    const char* name;
    std::function<void(LocalGameTest&)> prepare;
    const char* logged;
};

class FailingLocalSetUp : public LocalGameTest, public ::testing::WithParamInterface<FailingSetUp>
{
};

TEST_P(FailingLocalSetUp, IsLoggedReportedAndEndsInTheMainMenu)
{
    GetParam().prepare(*this);
    EnterLocalGame();
    EXPECT_TRUE(Logged("The game could not be set up: ")) << GetParam().name;
    EXPECT_TRUE(Logged(GetParam().logged));
    ASSERT_EQ(views_->Popups().size(), 1u);
    EXPECT_EQ(views_->Popups().front()->Message, app::LocalizationProvider::GetErrorsString("Failure"));
    EXPECT_FALSE(views_->IsViewShown<app::views::IUIGameScreenMediator>());

    // The main menu is checked only after the popup is closed, as closing it is what ends the
    // failed game.
    views_->ClosePopup(false);
    EXPECT_TRUE(IsCurrent<MainMenuState>());
}

INSTANTIATE_TEST_SUITE_P(
    Table, FailingLocalSetUp,
    ::testing::Values(FailingSetUp{"NoBuiltInMap",
                                   [](LocalGameTest& test) {
                                       test.Overrides = [](platform::di::Container& c) {
                                           c.BindInstance<domain::IMapsRepository>(std::make_shared<NoMaps>());
                                       };
                                       test.Prepare();
                                   },
                                   "No built-in map"},
                      FailingSetUp{"PlayerWithoutGlobalUserId", [](LocalGameTest& test) { test.Prepare(false); },
                                   "no GlobalUserId"},
                      FailingSetUp{"RefusedRulesConfiguration",
                                   [](LocalGameTest& test) {
                                       // Prepare comes first because the configuration service is
                                       // fetched from the container it installs. The empty tiles
                                       // configuration is then in place when the game is entered.
                                       test.Prepare();
                                       test.Get<BrimholtGameplay::Core::IBrimholtConfigService>()->SetTilesConfig(
                                           contract::TilesConfigDto{});
                                   },
                                   "Invalid rules configuration: "}),
    [](const auto& tested) { return std::string(tested.param.name); });

} // namespace
} // namespace client::testing
